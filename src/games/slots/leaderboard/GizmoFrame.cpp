/*
 * Switches between one animation for the ordinary looks and one for the star player's, stopping
 * and hiding whichever is not in use. A third animation on top plays the scatter effect on a timer
 * of its own, whatever the look.
 */
#include "games/slots/leaderboard/GizmoFrame.hpp"

#include "engine/core/Loop.hpp"
#include "games/trellion/spriter/Animation.hpp"

namespace reelhaven {

using namespace engine;

namespace {

constexpr Rectangle TOUCH_AREA{-60, -60, 120, 120};
constexpr Seconds EFFECT_TIME = 4s;

void hide(Animation& animation)
{
    animation.stop();
    animation.setVisible(false);
}

}

GizmoFrame::GizmoFrame(std::string_view frameAnimation, std::string_view starPlayerAnimation,
                       std::string_view fxAnimation)
    : _frame(add<Animation>(frameAnimation))
    , _star(add<Animation>(starPlayerAnimation))
    , _effect(add<Animation>(fxAnimation))
{
    setName("frame");
    hide(*_effect);
    updateFrame(TYPE_EMPTY);
}

void GizmoFrame::updateFrame(Type type)
{
    _type = type;
    hide(isStar() ? *_frame : *_star);

    // Both files hold their looks in the order of the types.
    Animation& shown = isStar() ? *_star : *_frame;
    shown.setVisible(true);
    shown.setLooping(isStar() || type == TYPE_ME);
    // The star animation counts its looks from 0 again: `TYPE_STARPLAYER` is 4 and plays index 0,
    // `TYPE_STARPLAYER_ME` plays index 1.
    shown.playByIndex(static_cast<std::size_t>(isStar() ? type - TYPE_STARPLAYER : type));
}

void GizmoFrame::stopStarPlayerAnimation()
{
    if (isStar()) {
        updateFrame(_type);
        _star->stop();
    }
}

void GizmoFrame::play20ScattersCollectedAnimation()
{
    _effect->setVisible(true);
    _effect->setLooping(true);
    _effect->playByName("20 wheels");
    // Without this, the timer of an earlier call would hide the restarted effect too soon.
    _effectEnd.cancel();
    _effectEnd = after(lifetime(), EFFECT_TIME, [this] { hide(*_effect); });
}

Node* GizmoFrame::hitTest(Point point)
{
    return acceptsTouchAt(point) && TOUCH_AREA.contains(point) ? this : nullptr;
}

}
