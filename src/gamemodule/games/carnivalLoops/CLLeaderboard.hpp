/*
 * Sets up the shared leaderboard with carnival gizmos for the seats and one separate static gizmo,
 * which wraps a CLGizmo of its own.
 */
#pragma once

#include "gamemodule/games/carnivalLoops/CLStaticGizmoInLeaderboard.hpp"
#include "games/slots/leaderboard/Leaderboard.hpp"

namespace reelhaven {

/// The leaderboard of Carnival Loops.
class CLLeaderboard final : public Leaderboard {
public:
    CLLeaderboard()
        : Leaderboard({.gizmoOffsetX = 26, .backgroundAlpha = 0.375}, makeGizmos<CLGizmo>(),
                      engine::make<CLStaticGizmoInLeaderboard>())
    {
    }
};

}
