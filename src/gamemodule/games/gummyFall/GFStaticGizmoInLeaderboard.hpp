#pragma once

#include "gamemodule/games/gummyFall/GFGizmo.hpp"
#include "games/slots/leaderboard/StaticGizmoInLeaderboard.hpp"

namespace reelhaven {

/// The pinned copy of the own gizmo in Gummy Fall.
class GFStaticGizmoInLeaderboard final : public StaticGizmoInLeaderboard {
public:
    GFStaticGizmoInLeaderboard()
        : StaticGizmoInLeaderboard(engine::make<GFGizmo>())
    {
    }
};

}
