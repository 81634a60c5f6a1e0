#pragma once

#include "engine/core/Clock.hpp"
#include "engine/tween/Ease.hpp"

namespace reelhaven {

inline constexpr engine::Seconds SCREEN_TRANSITION_TIME{0.9};

/// The ease with which the reels and the shows take turns on the stage: a slight pull back, then an overshoot.
inline engine::Ease screenTransition()
{
    return engine::ease::bezierChain(
        {{0, -0.093, 0.08}, {0.08, 0.253, 0.692}, {0.692, 1.131, 1.036}, {1.036, 0.941, 1}});
}

}
