#pragma once

#include "engine/core/Range.hpp"

#include <string_view>

namespace reelhaven {

/// The instants, in milliseconds since 1970, at which a maintenance may be announced to start, for each reader that
/// takes one under its own name. An instant that has passed closes the game at once, so one from the first decades
/// after 1970, such as a countdown of 1, would shut the game for no maintenance at all: none of this game lies before
/// 2001. Nor is one announced beyond 2100.
constexpr engine::Range maintenanceInstantRange(std::string_view field)
{
    return {.field = field, .lowest = 1e12, .highest = 4'102'444'800'000};
}

}
