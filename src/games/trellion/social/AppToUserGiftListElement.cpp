/*
 * Shows one gift from the game as a row that can be collected until it expires. A press on the
 * button sends the gift out as an event and leaves the row waiting; the answer comes back as
 * another event, which either marks the row collected or gives the button back.
 */
#include "games/trellion/social/AppToUserGiftListElement.hpp"

#include "games/trellion/mediators/GiftEvent.hpp"

namespace reelhaven {

AppToUserGiftListElement::AppToUserGiftListElement(std::size_t index, const AppToUserGift& gift)
    : GiftRow(Kind::FromGame, index, gift.title, gift.giftId())
    , _gift(gift)
{
    watchExpiry(gift.expiryMillis);
}

void AppToUserGiftListElement::setGift(const AppToUserGift& gift)
{
    _gift = gift;
    setTitle(gift.title);
    // The parts may not exist yet, and an expired row keeps its text: onRenewed writes the
    // description from _gift, which is already the new one.
    if (built() && !expired()) {
        _description->setText(gift.description);
    }
    watchExpiry(gift.expiryMillis);
}

void AppToUserGiftListElement::buildParts()
{
    showAsGiftFromGame();
    _description = addSocialText(*this, {TEXT_X, 43, 370, 30}, 30, _gift.description);
    _description->setName("description");

    _collectButton = addButton("collect", RIGHT_SLOT, "social_button_gift");
    _collectButton->on(engine::TRIGGERED, lifetime(), [this] {
        startWaiting(*_collectButton);
        dispatchEvent(GiftEvent::COLLECT_APP_TO_USER_GIFT, _gift);
    });
    addEventListener(GiftEvent::GIFT_COLLECTED, this, &AppToUserGiftListElement::onCollected);
    addEventListener(GiftEvent::FAILED_TO_COLLECT_GIFT, this, &AppToUserGiftListElement::onFailed);
}

void AppToUserGiftListElement::onExpired()
{
    _description->setText("expired");
    _collectButton->setAvailable(false);
}

void AppToUserGiftListElement::onRenewed()
{
    if (built()) {
        _description->setText(_gift.description);
        // A collection that is still unanswered must not be offered a second time.
        _collectButton->setAvailable(!waiting());
    }
}

void AppToUserGiftListElement::onCollected(const GiftReward& reward)
{
    // The amount is captured by value, so the callback does not depend on the event's data still
    // existing.
    executeCallback([this, amount = reward.reward] {
        removeCircle();
        _collectButton->setAvailable(false);
        markCollected();
        addChipAnimation(*_collectButton, amount, {});
    });
}

void AppToUserGiftListElement::onFailed()
{
    executeCallback([this] {
        removeCircle();
        _collectButton->setTouchable(true);
    });
}

}
