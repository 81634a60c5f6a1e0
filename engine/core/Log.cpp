#include "engine/core/Log.hpp"

#include "engine/core/Callback.hpp"
#include "engine/core/RegistrationList.hpp"

#include <array>

namespace engine {
namespace {

using Receiver = Callback<const LogEntry&>;

LogLevel rootLogLevel = LogLevel::Fatal;

RegistrationList<Receiver>& receivers()
{
    static RegistrationList<Receiver> list;
    return list;
}

}

std::string_view nameOf(LogLevel level)
{
    constexpr std::array NAMES{"TRACE", "DEBUG", "INFO", "WARN", "ERROR", "FATAL", "OFF"};
    return NAMES.at(static_cast<std::size_t>(level));
}

LogLevel Log::rootLevel()
{
    return rootLogLevel;
}

void Log::setRootLevel(LogLevel level)
{
    rootLogLevel = level;
}

Handle Log::addAppender(Lifetime& owner, Appender appender)
{
    return addObserver(owner, [appender = std::move(appender)](const LogEntry& entry) {
        if (entry.level >= rootLogLevel) {
            appender(entry);
        }
    });
}

Handle Log::addObserver(Lifetime& owner, Appender observer)
{
    return receivers().add(std::make_shared<Receiver>(owner, std::move(observer)));
}

void Log::write(const LogEntry& entry) noexcept
{
    receivers().forEach([&](Receiver& receiver) {
        try {
            receiver(entry);
        } catch (...) {
            // The log is where this failure would be reported.
        }
    });
}

}
