/*
 * Combines the carnival skin with a newly made scatter counter and passes both to the shared
 * gizmo.
 */
#pragma once

#include "gamemodule/data/RHFonts.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "gamemodule/games/carnivalLoops/CLScatterCounter.hpp"
#include "gamemodule/games/common/RHGizmo.hpp"

namespace reelhaven {

/// A seat's tile in Carnival Loops.
class CLGizmo final : public RHGizmo {
public:
    CLGizmo()
        : RHGizmo(SKIN, engine::make<CLScatterCounter>())
    {
    }

private:
    // The two banners belong to the two roles a seat can get in the bonus round, star player and
    // participant.
    static constexpr GizmoSkin SKIN{
        .playerNameFont = RHFonts::AVENIR_NEXT_CONDENSED_REELS_CL,
        .starPlayerBanner = RHGameAssets::GIZMO_BANNER_STAR_PLAYER,
        .seatedBanner = RHGameAssets::GIZMO_BANNER_SEATED,
    };
};

}
