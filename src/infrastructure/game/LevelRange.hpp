#pragma once

#include "engine/core/Range.hpp"

#include <string_view>

namespace reelhaven {

/// The levels that a player's record may hold, for each reader that takes one under its own name. Play starts at
/// level 1, and a player who has not played yet is at 0, which is also what a record reads for a level that it leaves
/// out: such a player has no rank title. No player climbs near 99,999, and no level is below 0.
constexpr engine::Range playerLevelRange(std::string_view field)
{
    return {.field = field, .lowest = 0, .highest = 99'999, .whole = true};
}

}
