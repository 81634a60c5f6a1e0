#include "infrastructure/amqp/ServerMessage.hpp"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace reelhaven {
namespace {

/// More of the data than a log entry tells: a buddy's name of a million letters is not written out whole with every
/// update, only to be cut.
constexpr std::size_t MOST_WRITTEN_BYTES = 8'000;

/// The name of the message's own class, without its namespace.
std::string classNameOf(const ServerMessage& message)
{
    const char* mangled = typeid(message).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                                &std::free);
    const std::string_view name = status == 0 && demangled ? demangled.get() : mangled;
    const std::size_t separator = name.rfind("::");
    return std::string(separator == std::string_view::npos ? name : name.substr(separator + 2));
}

}

std::string ServerMessage::toString() const
{
    std::string start = data.dumpStart(MOST_WRITTEN_BYTES + 1);
    if (start.size() > MOST_WRITTEN_BYTES) {
        start.resize(MOST_WRITTEN_BYTES);
        start += "...";
    }
    return fmt::format("{}{{data={}}}", classNameOf(*this), start);
}

}
