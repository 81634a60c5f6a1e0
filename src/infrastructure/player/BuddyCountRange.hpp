#pragma once

#include "engine/core/Range.hpp"

#include <string_view>

namespace reelhaven {

/// The counts of buddies that a record may hold, for each reader that takes one under its own name: the buddies of a
/// player, and the pages and page sizes of a buddy list. A player may have thousands of buddies; a count is never below
/// 0, and the record keeps it in 32 bits.
constexpr engine::Range buddyCountRange(std::string_view field)
{
    return {.field = field, .lowest = 0, .highest = 2'147'483'647, .whole = true};
}

}
