/*
 * Turns the touches that reach the button into a pressed look and a TRIGGERED event. Enabling, a
 * new picture and touches alike go through `setPressed`, which sets the texture, scale and place
 * of the contents together. Disabling also lets go, so a touch still under way triggers nothing
 * when it ends.
 */
#include "engine/display/Button.hpp"

namespace engine {
namespace {

constexpr double DRAG_TOLERANCE = 50;
constexpr double ALPHA_WHEN_DISABLED = 0.5;

}

Button::Button(TexturePtr upState, TexturePtr downState)
    : _upState(std::move(upState))
    , _downState(std::move(downState))
{
    addEventListener(TOUCH, this, &Button::onTouch);
}

void Button::setEnabled(bool enabled)
{
    _enabled = enabled;
    _contents->setAlpha(enabled ? 1 : ALPHA_WHEN_DISABLED);
    setPressed(false);
}

void Button::setUpState(TexturePtr texture)
{
    _upState = std::move(texture);
    setPressed(_pressed);
}

void Button::onTouch(const Touch& touch)
{
    if (touch.phase == TouchPhase::Began && _enabled) {
        // Measured before the contents shrink, and kept until the next press.
        _reach = globalBounds().inflated(DRAG_TOLERANCE);
        setPressed(true);
    } else if (_pressed && (touch.phase != TouchPhase::Moved || !_reach.contains(touch.position))) {
        // Let go first, so that a listener of TRIGGERED finds the button back in its resting look.
        setPressed(false);
        if (touch.phase == TouchPhase::Ended) {
            dispatchEvent(TRIGGERED, touch);
        }
    }
}

void Button::setPressed(bool pressed)
{
    _pressed = pressed;
    _body->setTexture(pressed && _downState ? _downState : _upState);
    const double scale = pressed ? _scaleWhenDown : 1;
    _contents->setScale(scale);
    // Keeps the middle in place: a centre at 50 under scale 0.9 is moved by 5, and 5 + 0.9 * 50 is
    // 50 again.
    _contents->setPosition(_body->bounds().center() * (1 - scale));
}

}
