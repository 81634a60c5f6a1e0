/*
 * Builds the pinned copy hidden, and lets its sticker spring open whenever it goes from hidden to
 * shown.
 */
#include "games/slots/leaderboard/StaticGizmoInLeaderboard.hpp"

#include "engine/tween/Tween.hpp"
#include "games/slots/Pieces.hpp"

namespace reelhaven {

using namespace engine;

StaticGizmoInLeaderboard::StaticGizmoInLeaderboard(GizmoPtr gizmo)
    : _sticker(addCentredPicture(*this, "GizmoBackground"))
    , _gizmo(addChild(std::move(gizmo)))
{
    constexpr Point STICKER_TOP_LEFT{-20, -15};

    setName("pinnedGizmo");
    // A position places the pivot, so adding the pivot brings the unscaled corner to (-20, -15).
    _sticker->setPosition(STICKER_TOP_LEFT + Point{_sticker->pivotX(), _sticker->pivotY()});
    _sticker->setAlpha(0.85);
    _gizmo->setMe(true);
    hide();
}

void StaticGizmoInLeaderboard::show()
{
    // Repeated calls while shown do not restart the spring.
    if (!visible()) {
        setVisible(true);
        Tween(*_sticker, 0.5s)
            .fromTo(SCALE_X, 0.5, 1)
            .fromTo(SCALE_Y, 0.5, 1.1)
            .ease(ease::elasticOut)
            .start(lifetime());
    }
}

}
