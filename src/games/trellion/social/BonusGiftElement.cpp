#include "games/trellion/social/BonusGiftElement.hpp"

#include "engine/core/Loop.hpp"
#include "games/trellion/mediators/GiftEvent.hpp"
#include "infrastructure/bonus/BonusService.hpp"

#include <cmath>

namespace reelhaven {

namespace {

constexpr double TITLE_Y = 55;

/// The title of a bonus whose countdown is not known.
constexpr const char* TITLE = "Bonus Gift";

/// A collection that fails is not answered, so the button is given back after this time.
constexpr engine::Seconds PATIENCE{15};

}

BonusGiftElement::BonusGiftElement(double secondsRemaining)
    : GiftRow(Kind::Bonus, 0, TITLE, GIFT_ID)
{
    setSecondsRemaining(secondsRemaining);
}

void BonusGiftElement::setSecondsRemaining(double seconds)
{
    _secondsRemaining = seconds;
    _end = engine::Seconds(std::floor(engine::now().count()) + (seconds > 0 ? seconds : 0));
}

void BonusGiftElement::buildParts()
{
    showAsGiftFromGame();
    titleField().setY(TITLE_Y);
    _collectButton = addButton("collect", RIGHT_SLOT, "social_button_gift");
    _collectButton->addEventListener(engine::TRIGGERED, this, &BonusGiftElement::collect);
    addEventListener(GiftEvent::BONUS_GIFT_COLLECTED, this, &BonusGiftElement::onCollected);
    addEventListener(engine::ENTER_FRAME, this, &BonusGiftElement::showCountdown);
    showCountdown();
}

void BonusGiftElement::showCountdown()
{
    // A bonus whose countdown is not known was just collected, so it is not due, whatever the countdown turns out to
    // be.
    std::string text = TITLE;
    bool due = false;
    if (_end) {
        const double left = (*_end - engine::now()).count();
        due = left <= 0;
        text = due ? "Collect" : "Collect in " + formatCountdown(left);
    }
    if (text != titleField().text()) {
        titleField().setText(text);
    }
    _collectButton->setAvailable(due);
}

void BonusGiftElement::collect()
{
    startWaiting(*_collectButton);
    _giveUp = engine::after(lifetime(), PATIENCE, [this] { stopWaiting(); });
    dispatchEvent(GiftEvent::COLLECT_BONUS_GIFT);
}

void BonusGiftElement::onCollected(const BonusStatus& status)
{
    _giveUp.cancel();
    executeCallback([this, status] {
        stopWaiting();
        addChipAnimation(*_collectButton, status.chipsAvailable, {});
        if (status.milliesToNextBonus) {
            setSecondsRemaining(std::floor(*status.milliesToNextBonus / 1000));
        } else {
            // The chips are paid, and the countdown that came with them made no sense: the status says it once more.
            _end.reset();
            dispatchEvent(GiftEvent::REQUEST_BONUS_GIFT);
        }
    });
}

void BonusGiftElement::stopWaiting()
{
    removeCircle();
    _collectButton->setTouchable(true);
}

}
