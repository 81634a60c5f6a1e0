/*
 * Passes the shared leaderboard its layout, a set of CQGizmo tiles and a separate pinned tile, and
 * adds no behaviour itself.
 */
#pragma once

#include "gamemodule/games/cavernQuest/CQStaticGizmoInLeaderboard.hpp"
#include "games/slots/leaderboard/Leaderboard.hpp"

namespace reelhaven {

/// The leaderboard of Cavern Quest.
class CQLeaderboard final : public Leaderboard {
public:
    CQLeaderboard()
        : Leaderboard({.gizmoOffsetX = 20, .backgroundAlpha = 0}, makeGizmos<CQGizmo>(),
                      engine::make<CQStaticGizmoInLeaderboard>())
    {
    }
};

}
