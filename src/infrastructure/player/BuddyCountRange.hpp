#pragma once

#include "engine/core/Range.hpp"

#include <string_view>

namespace reelhaven {

/// The counts that a list of buddies may come to, for each reader that takes one under its own name: the buddies of a
/// player, the players of a reply about them, and the pages and page sizes of a buddy list. No player has more buddies
/// than a list can hold.
constexpr engine::Range buddyCountRange(std::string_view field)
{
    return {.field = field, .lowest = 0, .highest = 10'000, .whole = true};
}

}
