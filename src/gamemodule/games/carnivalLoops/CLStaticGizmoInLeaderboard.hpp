#pragma once

#include "gamemodule/games/carnivalLoops/CLGizmo.hpp"
#include "games/slots/leaderboard/StaticGizmoInLeaderboard.hpp"

namespace reelhaven {

/// The pinned copy of the own gizmo in Carnival Loops.
class CLStaticGizmoInLeaderboard final : public StaticGizmoInLeaderboard {
public:
    CLStaticGizmoInLeaderboard()
        : StaticGizmoInLeaderboard(engine::make<CLGizmo>())
    {
    }
};

}
