/*
 * Describes the badge entirely through a constant skin; the drawing and the switching between
 * states are left to the base.
 */
#pragma once

#include "gamemodule/data/RHFonts.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "games/slots/leaderboard/ScatterCounter.hpp"

namespace reelhaven {

/// A seat's badge in Carnival Loops.
class CLScatterCounter final : public ScatterCounter {
public:
    CLScatterCounter()
        : ScatterCounter(SKIN)
    {
    }

private:
    // Each of the three states has its own texture, and the seated and star player states also
    // have an animation. A new texture should suit the fixed offsets, which are shared by all
    // three.
    static constexpr ScatterCounterSkin SKIN{
        .fontType = RHFonts::AVENIR_NEXT_CONDENSED_REELS_CL,
        .fontSize = 21,
        .fontColour = engine::WHITE,
        .defaultTextureName = "gizmo_wheel_empty",
        .seatedTextureName = "gizmo_wheel_seated",
        .starPlayerTextureName = "gizmo_wheel_star_player",
        .offsetFromLeft = 86,
        .offsetFromTop = 8,
        .isBackgroundRotatingOnUpdate = true,
        .seatedPlayerAnimation = RHGameAssets::SEATED_SEAT,
        .starPlayerAnimation = RHGameAssets::SMALL_STAR,
    };
};

}
