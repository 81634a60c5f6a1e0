/*
 * Supplies the shared ScatterCounter with this game's font, textures, offsets and animations, and
 * adds no behaviour of its own.
 */
#pragma once

#include "gamemodule/data/RHFonts.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "games/slots/leaderboard/ScatterCounter.hpp"

namespace reelhaven {

/// A seat's badge in Gummy Fall.
class GFScatterCounter final : public ScatterCounter {
public:
    GFScatterCounter()
        : ScatterCounter(SKIN)
    {
    }

private:
    // Static, because it is handed to the base constructor, which runs before any ordinary member
    // of this class would be initialised.
    static constexpr ScatterCounterSkin SKIN{
        .fontType = RHFonts::AVENIR_NEXT_CONDENSED_REELS_GF,
        .fontSize = 22,
        .fontColour = 0x740B53,
        .defaultTextureName = "gizmo_wheel_gummy",
        .seatedTextureName = "gizmo_wheel_gummy_seated",
        .starPlayerTextureName = "gizmo_wheel_gummy_star_player",
        .offsetFromLeft = 86,
        .offsetFromTop = 8,
        .isBackgroundRotatingOnUpdate = false,
        .seatedPlayerAnimation = RHGameAssets::GF_SEATED_SEAT,
        .starPlayerAnimation = RHGameAssets::GF_SMALL_STAR,
    };
};

}
