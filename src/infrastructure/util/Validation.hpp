#pragma once

#include "engine/core/Error.hpp"
#include "infrastructure/util/StringUtils.hpp"

#include <cmath>

namespace reelhaven {

/// A caller's mistake. It is no OrvaneError and has no code.
class ArgumentError final : public engine::Error {
public:
    using Error::Error;

    std::string typeName() const override { return "ArgumentError"; }
};

/// The checks that services run on their arguments. Each throws an ArgumentError.
namespace Validation {

/// For pointers and optionals.
template <typename Nullable>
void checkNotNull(const Nullable& value, const char* message = "Null argument")
{
    if (!value) {
        throw ArgumentError(message);
    }
}

inline void checkNeitherNullNorEmpty(std::optional<std::string_view> text,
                                     const char* message = "Null or empty argument")
{
    if (StringUtils::isNullOrEmpty(text)) {
        throw ArgumentError(message);
    }
}

inline void checkNotNaN(double number, const char* message = "Not a number")
{
    if (std::isnan(number)) {
        throw ArgumentError(message);
    }
}

}

}
