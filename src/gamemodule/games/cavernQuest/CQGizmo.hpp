/*
 * Builds a seat's tile by handing the shared gizmo base a constant skin and a scatter counter made
 * for this tile, and adds no behaviour of its own.
 */
#pragma once

#include "gamemodule/data/RHFonts.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "gamemodule/games/cavernQuest/CQScatterCounter.hpp"
#include "gamemodule/games/common/RHGizmo.hpp"

namespace reelhaven {

/// A seat's tile in Cavern Quest.
class CQGizmo final : public RHGizmo {
public:
    CQGizmo()
        : RHGizmo(SKIN, engine::make<CQScatterCounter>())
    {
    }

private:
    static constexpr GizmoSkin SKIN{
        .playerNameFont = RHFonts::AVENIR_NEXT_CONDENSED_REELS_CQ,
        .starPlayerBanner = RHGameAssets::CQ_BONUS_STAR_PLAYER,
        .seatedBanner = RHGameAssets::CQ_SEATED_BANNER,
    };
};

}
