/*
 * Gives the base leaderboard its LDGizmo tiles, one separate static gizmo, and this game's own
 * offset and background opacity.
 */
#pragma once

#include "gamemodule/games/luckyDials/LDStaticGizmoInLeaderboard.hpp"
#include "games/slots/leaderboard/Leaderboard.hpp"

namespace reelhaven {

/// The leaderboard of Lucky Dials.
class LDLeaderboard final : public Leaderboard {
public:
    LDLeaderboard()
        : Leaderboard({.gizmoOffsetX = 26, .backgroundAlpha = 0.375}, makeGizmos<LDGizmo>(),
                      engine::make<LDStaticGizmoInLeaderboard>())
    {
    }
};

}
