#include "engine/container/TypeKey.hpp"

#include <string_view>

namespace engine {

std::string TypeKey::name() const
{
    // The compiler's signature ends in "[with T = Name]" or "[T = Name]".
    constexpr std::string_view MARK = "T = ";
    const std::string_view signature = *_signature;
    const auto start = signature.find(MARK) + MARK.size();
    return std::string(signature.substr(start, signature.rfind(']') - start));
}

}
