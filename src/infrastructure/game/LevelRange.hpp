#pragma once

#include "engine/core/Range.hpp"

#include <string_view>

namespace reelhaven {

/// The levels that a player may have, for each reader that takes one under its own name. Play starts at level 1, and
/// no player climbs near 99,999; a level outside these is damage, whether it is pushed, replied or told in the news.
constexpr engine::Range playerLevelRange(std::string_view field)
{
    return {.field = field, .lowest = 1, .highest = 99'999, .whole = true};
}

}
