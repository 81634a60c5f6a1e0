#pragma once

#include "engine/core/Text.hpp"

namespace reelhaven {

/// What a log entry shows of a secret: only whether there is one.
inline std::string_view masked(const engine::OptionalText& secret)
{
    return secret ? "***" : "null";
}

}
