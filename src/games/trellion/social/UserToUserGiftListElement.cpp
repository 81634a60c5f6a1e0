/*
 * Takes a gift row from its two collect buttons to a button for sending a gift back. A press locks
 * the collect buttons, turns the wait ring and dispatches the gift's id in the chosen way. The
 * answer arrives as an event: success marks the gift collected and slides the buttons, failure
 * unlocks them. Whether collecting is possible is worked out in blockGift, which expiry and
 * renewal run again.
 */
#include "games/trellion/social/UserToUserGiftListElement.hpp"

#include "engine/tween/Tween.hpp"
#include "games/trellion/mediators/BuddyEvent.hpp"
#include "games/trellion/mediators/GiftEvent.hpp"

namespace reelhaven {

namespace {

/// Beyond the list's edge, and so out of sight.
constexpr engine::Point PARKING_PLACE{690, 8};

constexpr engine::Seconds SLIDE_DELAY{1.5};
constexpr engine::Seconds SLIDE_TIME{0.3};

}

UserToUserGiftListElement::UserToUserGiftListElement(std::size_t index, const Gift& gift)
    : GiftRow(Kind::FromPlayer, index, gift.senderDisplayName, gift.giftId, gift.sendingPlayerId)
{
    watchExpiry(gift.expiryMillis);
}

void UserToUserGiftListElement::buildParts()
{
    _fixedButton = addButton("fixed", RIGHT_SLOT, "social_button_gift_fixed", "social_button_gift_fixed_off");
    _mysteryButton = addButton("mystery", SECOND_SLOT, "social_button_gift_mystery", "social_button_gift_mystery_off");
    _sendButton = addSendButton(PARKING_PLACE);
    // A block set before the row was built only reached the flags, so it is put on the buttons
    // here, once both exist.
    blockGift(_limitReached);

    _fixedButton->on(engine::TRIGGERED, lifetime(), [this] { collect(*_fixedButton, GiftEvent::COLLECT_FIXED); });
    _mysteryButton->on(engine::TRIGGERED, lifetime(), [this] { collect(*_mysteryButton, GiftEvent::COLLECT_RANDOM); });
    addEventListener(GiftEvent::GIFT_COLLECTED, this, &UserToUserGiftListElement::onCollected);
    addEventListener(GiftEvent::FAILED_TO_COLLECT_GIFT, this, &UserToUserGiftListElement::onFailed);
}

void UserToUserGiftListElement::setGift(const Gift& gift)
{
    setTitle(gift.senderDisplayName);
    // The same sender named again sends no new request, and neither does a row that is off the
    // stage.
    if (gift.sendingPlayerId != getPlayerId()) {
        setPlayerId(gift.sendingPlayerId);
        if (onStage()) {
            dispatchEvent(BuddyEvent::REQUEST_PLAYER_GIFTABLE, getPlayerId());
        }
    }
    watchExpiry(gift.expiryMillis);
}

void UserToUserGiftListElement::blockGift(bool blocked)
{
    // The limit is kept apart from the combined result, so that a renewed gift opens again unless
    // the limit or an earlier collection still holds it.
    _limitReached = blocked;
    _blocked = blocked || expired() || collected();
    if (built()) {
        _fixedButton->setAvailable(!_blocked);
        _mysteryButton->setAvailable(!_blocked);
    }
}

void UserToUserGiftListElement::onExpired()
{
    blockGift(_limitReached);
    dispatchEvent(GiftEvent::GIFT_EXPIRED, giftId());
}

void UserToUserGiftListElement::onRenewed()
{
    blockGift(_limitReached);
}

void UserToUserGiftListElement::collect(RowButton& button, const engine::EventType<std::string>& way)
{
    // Takes touches away without disabling, so the pictures stay as they are while a second press
    // cannot dispatch again.
    setCollectTouchable(false);
    addCircle(button);
    dispatchEvent(way, giftId());
}

void UserToUserGiftListElement::onCollected(const GiftReward& reward)
{
    // The step runs after this handler has returned, so it keeps its own copy of the reward.
    executeCallback([this, reward] {
        removeCircle();
        markCollected();
        offerGiftBack();
        RowButton& button = reward.giftType == GiftReward::GAMBLE ? *_mysteryButton : *_fixedButton;
        addChipAnimation(button, reward.reward, {.box = {80, 70}, .fontSize = 50, .autoScale = true});
    });
}

void UserToUserGiftListElement::onFailed()
{
    executeCallback([this] {
        removeCircle();
        setCollectTouchable(true);
    });
}

void UserToUserGiftListElement::offerGiftBack()
{
    for (const RowButtonPtr& button : {_fixedButton, _mysteryButton, _sendButton}) {
        // The send button moves from x 690 to 480 while the collect buttons leave for 690. All
        // share one delay and duration, so they move together.
        const double end = button == _sendButton ? RIGHT_SLOT.x : PARKING_PLACE.x;
        engine::Tween(*button, SLIDE_TIME).to(X, end).delay(SLIDE_DELAY).start(lifetime());
    }
}

void UserToUserGiftListElement::setCollectTouchable(bool touchable)
{
    _fixedButton->setTouchable(touchable);
    _mysteryButton->setTouchable(touchable);
}

}
