/*
 * Hands the shared leaderboard its layout, the seats' tiles and this machine's static gizmo, and
 * adds no behaviour of its own.
 */
#pragma once

#include "gamemodule/games/gummyFall/GFStaticGizmoInLeaderboard.hpp"
#include "games/slots/leaderboard/Leaderboard.hpp"

namespace reelhaven {

/// The leaderboard of Gummy Fall.
class GFLeaderboard final : public Leaderboard {
public:
    GFLeaderboard()
        : Leaderboard({.gizmoOffsetX = 20, .backgroundAlpha = 0, .staticGizmoX = 0}, makeGizmos<GFGizmo>(),
                      engine::make<GFStaticGizmoInLeaderboard>())
    {
    }
};

}
