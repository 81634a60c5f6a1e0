#pragma once

#include "engine/display/Image.hpp"
#include "games/slots/leaderboard/ISlotsGizmo.hpp"

namespace reelhaven {

/// A copy of the player's own gizmo on a sticker, for when the real one has been scrolled off the screen.
class StaticGizmoInLeaderboard : public engine::Sprite {
public:
    explicit StaticGizmoInLeaderboard(GizmoPtr gizmo);

    void show();
    void hide() { setVisible(false); }

    void respondBonusGameEnd() { _gizmo->respondBonusGameEnd(); }
    void replicateState(const ISlotsGizmo& source) { _gizmo->replicateState(source); }
    ISlotsGizmo& getPlayerGizmo() const { return *_gizmo; }

private:
    engine::ImagePtr _sticker;
    GizmoPtr _gizmo;
};

}
