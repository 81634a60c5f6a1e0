/*
 * Turns touches into spin events by means of three flags: enabled, pressing and auto-spinning. A
 * press starts a timer of one second; letting go earlier asks for a single spin, and holding on
 * until it runs out asks for auto-spin. The touch handling updates flags and look before it sends
 * an event, so listeners find the button in its new state.
 */
#include "games/slots/controlpanel/SpinButton.hpp"

#include "engine/core/Loop.hpp"
#include "games/slots/Pieces.hpp"
#include "games/slots/controlpanel/SpinEvent.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"

namespace reelhaven {

using namespace engine;

namespace {

constexpr Seconds HOLD_TIME = 1s;
constexpr Color TEXT_SHADOW = 0x10280C;

/// White lettering needs its shadow to stand out from the gloss.
void addCaption(Sprite& look, const Font& font, std::string_view text, int size, double y)
{
    const Point box{220, 2.0 * size};
    // The shadow is added first to lie beneath the white text, and sits lower by 1 plus a
    // twenty-fifth of the size: 3 for size 50, 1.8 for size 20.
    const TextFieldPtr shadow = addCentredText(look, font, size, {0, y + 1 + size / 25.0}, box);
    shadow->setText(text);
    shadow->setColor(TEXT_SHADOW);
    shadow->setAlpha(0.7);
    addCentredText(look, font, size, {0, y}, box)->setText(text);
}

SpritePtr makeLook(std::string_view name, const Font& font)
{
    SpritePtr look = make<Sprite>();
    look->setName(std::string(name));
    look->setScale(name == SpinButton::DOWN ? 0.95 : 1);
    addCentredPicture(*look, name == SpinButton::DISABLED ? "spin_button_disabled" : "spin_button")->setTouchable(true);
    if (name == SpinButton::AUTO) {
        addCaption(*look, font, "STOP", 50, -3);
    } else {
        addCaption(*look, font, "SPIN", 50, -14);
        addCaption(*look, font, "Hold for auto", 20, 24);
    }
    return look;
}

}

SpinButton::SpinButton(const Font& font)
{
    setName("spinButton");
    for (const std::string_view look : {UP, DOWN, DISABLED, AUTO}) {
        addChild(makeLook(look, font));
    }
    updateState();
    addEventListener(TOUCH, this, &SpinButton::onTouch);
}

void SpinButton::setEnabled(bool enabled)
{
    // Repeating the present value must change nothing, or it would break off a press that is under
    // way.
    if (enabled != _enabled) {
        _enabled = enabled;
        _pressing = false;
        // A finger that rests on the button while the table takes it away, as for a show, starts no auto-spin.
        _holdTimer.cancel();
        updateState();
    }
}

void SpinButton::cancelAutoSpin()
{
    if (_autoSpinning) {
        _autoSpinning = false;
        updateState();
    }
}

void SpinButton::setState(std::string_view look)
{
    // All looks stay children and only their visibility changes; a name that matches none would
    // hide the whole button.
    for (const NodePtr& child : children()) {
        child->setVisible(child->name() == look);
    }
}

void SpinButton::onTouch(const Touch& touch)
{
    if (touch.phase == TouchPhase::Began) {
        press();
    } else if (touch.phase != TouchPhase::Moved) {
        // Only a touch that ended normally spins; any other end just restores the look.
        release(touch.phase == TouchPhase::Ended);
    }
}

void SpinButton::press()
{
    // Checked before _enabled, since the button is disabled while a spin runs and must still take
    // the touch that stops auto-spin. With _pressing false, letting go of that touch does not
    // spin.
    if (_autoSpinning) {
        _pressing = false;
        cancelAutoSpin();
        dispatchEvent(SpinEvent::AUTOSPIN_CANCELLED);
    } else if (_enabled) {
        _holdTimer = after(lifetime(), HOLD_TIME, [this] { startAutoSpin(); });
        _pressing = true;
        updateState();
    }
}

void SpinButton::release(bool spin)
{
    _holdTimer.cancel();
    // Once the hold has started auto-spin, _pressing is false, and lifting the finger ends here.
    if (!_enabled || !_pressing) {
        return;
    }
    _pressing = false;
    // A spin disables the button before the event goes out, so a quick second tap cannot ask for
    // another.
    _enabled = !spin;
    updateState();
    if (spin) {
        dispatchEvent(SpinEvent::SPIN_TRIGGERED, {.spinType = SpinEvent::SPIN});
    }
}

void SpinButton::startAutoSpin()
{
    _pressing = false;
    _autoSpinning = true;
    updateState();
    dispatchEvent(SpinEvent::SPIN_TRIGGERED, {.spinType = SpinEvent::AUTOSPIN});
}

void SpinButton::updateState()
{
    // Auto-spin outranks disabled, so that STOP stays in view while the control panel keeps the
    // button disabled during a spin.
    if (_autoSpinning) {
        setState(AUTO);
    } else if (!_enabled) {
        setState(DISABLED);
    } else {
        setState(_pressing ? DOWN : UP);
    }
}

}
