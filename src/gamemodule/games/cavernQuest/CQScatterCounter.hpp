/*
 * Hands the shared scatter counter a constant skin of font, textures, offsets and animations, and
 * adds no behaviour itself.
 */
#pragma once

#include "gamemodule/data/RHFonts.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "games/slots/leaderboard/ScatterCounter.hpp"

namespace reelhaven {

/// A seat's badge in Cavern Quest.
class CQScatterCounter final : public ScatterCounter {
public:
    CQScatterCounter()
        : ScatterCounter(SKIN)
    {
    }

private:
    // A static constant, so it is ready when the base constructor reads it, which happens before
    // this class's own non-static members would exist.
    static constexpr ScatterCounterSkin SKIN{
        .fontType = RHFonts::AVENIR_NEXT_CONDENSED_REELS_CQ,
        .fontSize = 22,
        .fontColour = 0x740B53,
        .defaultTextureName = "gizmo_wheel_cavy",
        .seatedTextureName = "gizmo_wheel_cavy_seated",
        .starPlayerTextureName = "gizmo_wheel_cavy_star_player",
        .offsetFromLeft = 87,
        .offsetFromTop = 10,
        .isBackgroundRotatingOnUpdate = false,
        .seatedPlayerAnimation = RHGameAssets::CQ_SEATED_SEAT,
        .starPlayerAnimation = RHGameAssets::CQ_SMALL_STAR,
    };
};

}
