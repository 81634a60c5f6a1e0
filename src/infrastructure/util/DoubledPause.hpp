#pragma once

#include "engine/core/Clock.hpp"

#include <algorithm>

namespace reelhaven {

/// A pause that doubles with each refusal or loss in a row, from the first up to the longest. A first pause longer than
/// the longest stays as it is.
inline engine::Seconds doubledPause(engine::Seconds first, unsigned doublings, engine::Seconds longest)
{
    // Enough for every pause of the game to reach its limit.
    constexpr unsigned MAX_DOUBLINGS = 8;
    return std::min(first * (1U << std::min(doublings, MAX_DOUBLINGS)), std::max(first, longest));
}

}
