#pragma once

#include "gamemodule/games/luckyDials/LDGizmo.hpp"
#include "games/slots/leaderboard/StaticGizmoInLeaderboard.hpp"

namespace reelhaven {

/// The pinned copy of the own gizmo in Lucky Dials.
class LDStaticGizmoInLeaderboard final : public StaticGizmoInLeaderboard {
public:
    LDStaticGizmoInLeaderboard()
        : StaticGizmoInLeaderboard(engine::make<LDGizmo>())
    {
    }
};

}
