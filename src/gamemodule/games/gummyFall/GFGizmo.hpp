/*
 * Gives the shared seat tile this machine's skin and a scatter counter of its own.
 */
#pragma once

#include "gamemodule/data/RHFonts.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "gamemodule/games/common/RHGizmo.hpp"
#include "gamemodule/games/gummyFall/GFScatterCounter.hpp"

namespace reelhaven {

/// A seat's tile in Gummy Fall.
class GFGizmo final : public RHGizmo {
public:
    GFGizmo()
        : RHGizmo(SKIN, engine::make<GFScatterCounter>())
    {
    }

private:
    // Static, because it is passed to the base constructor before the tile's own members are
    // built.
    static constexpr GizmoSkin SKIN{
        .playerNameFont = RHFonts::AVENIR_NEXT_CONDENSED_REELS_GF,
        .starPlayerBanner = RHGameAssets::GF_BONUS_STAR_PLAYER,
        .seatedBanner = RHGameAssets::GF_SEATED_BANNER,
    };
};

}
