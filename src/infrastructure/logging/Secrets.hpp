#pragma once

#include "engine/core/Text.hpp"

#include <span>

namespace reelhaven {

/// What a log entry shows of a secret: only whether there is one.
inline std::string_view masked(const engine::OptionalText& secret)
{
    return secret ? "***" : "null";
}

/// JSON text for a log, with "***" for the value of every member of one of these names, however the name is escaped.
/// The text may be broken or cut short, so a value ends where the text does if nothing ends it before.
std::string withJsonValuesMasked(std::string_view text, std::span<const std::string_view> names);

}
