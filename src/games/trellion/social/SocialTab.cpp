/*
 * Draws a panel handle with a number badge and a glow, and passes touches on as the tab's own
 * event. A new count goes through the tab, which compares it with the badge's old value before the
 * badge stores and shows it.
 */
#include "games/trellion/social/SocialTab.hpp"

#include "games/trellion/spriter/Animation.hpp"

namespace reelhaven {

namespace {

constexpr engine::Point COUNTER_POSITION{-38, 27};
constexpr double GLOW_X = -47;

}

SocialCounter::SocialCounter()
{
    setName("counter");
    setTouchable(false);
    setVisible(false);

    const engine::ImagePtr disc = addSocialPicture(*this, "social_slice9_circle");
    disc->alignPivot();
    _text = addSocialText(*this, disc->bounds(), 24);
    _text->center();
}

void SocialCounter::updateCounter(int value)
{
    _value = value;
    _text->setText(std::to_string(value));
    setVisible(value != 0);
}

SocialTab::SocialTab(std::string_view picture)
{
    setName("tab");
    const engine::ImagePtr handle = addSocialPicture(*this, picture);
    handle->alignPivot(engine::HAlign::Right, engine::VAlign::Center);
    // The helper makes pictures untouchable, so the handle must be switched back on, or the tab
    // would get no touches.
    handle->setTouchable(true);

    _counter = add<SocialCounter>();
    _counter->setPosition(COUNTER_POSITION);

    _glow = add<Animation>("social_tabfx");
    _glow->setX(GLOW_X);
    _glow->setTouchable(false);

    on(engine::TOUCH, lifetime(), [this](const engine::Touch& touch) { dispatchEvent(TOUCH, touch); });
}

void SocialTab::updateCounter(int value)
{
    // Going from 2 to 3 glows, from 3 to 1 does not. The comparison must come before the badge is
    // updated.
    if (value > _counter->value()) {
        playGlow();
    }
    _counter->updateCounter(value);
}

void SocialTab::playGlow()
{
    // Only the lobby loads the glow. A machine's tab keeps its empty player even once the lobby's files are back.
    if (_glow->hasData()) {
        _glow->playByIndex(0);
    }
}

}
