#pragma once

#include "gamemodule/games/cavernQuest/CQGizmo.hpp"
#include "games/slots/leaderboard/StaticGizmoInLeaderboard.hpp"

namespace reelhaven {

/// The pinned copy of the own gizmo in Cavern Quest.
class CQStaticGizmoInLeaderboard final : public StaticGizmoInLeaderboard {
public:
    CQStaticGizmoInLeaderboard()
        : StaticGizmoInLeaderboard(engine::make<CQGizmo>())
    {
    }
};

}
