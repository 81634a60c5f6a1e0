#include "games/trellion/social/GiftLayer.hpp"

#include "engine/core/Loop.hpp"
#include "games/trellion/mediators/GiftEvent.hpp"
#include "games/trellion/social/GiftList.hpp"
#include "games/trellion/social/SocialCenter.hpp"

namespace reelhaven {

namespace {

/// Gives the server time to push the new period's status.
constexpr double ROLL_OVER_MARGIN = 0.5;

/// On a device whose clock runs ahead the period seems to be over before it is, and the server gives the same end
/// until it is: asked again, it comes back past for as long as the clock is ahead.
constexpr engine::Seconds OVERDUE_PAUSE{5};

}

GiftLayer::GiftLayer()
    : SocialLayer({.name = SocialCenter::GIFT,
                   .title = "Collect and send gifts",
                   .background = SocialBackground::GIFT,
                   .tab = SocialTab::GIFT,
                   .tabY = 290,
                   .openEvent = SocialCenter::OPEN_GIFTING})
    , _gifts(content().add<GiftList>())
    , _overdue(lifetime(), OVERDUE_PAUSE)
{
    _gifts->setPosition(BODY_POSITION);

    addEventListener(BuddyEvent::UPDATE_BUDDIES, _gifts.get(), &GiftList::addBuddies);
    addEventListener(BuddyEvent::RELATIONSHIP_STATUS_CHANGED, _gifts.get(), &GiftList::updateBuddy);
    addEventListener(BuddyEvent::PLAYER_STATUS_CHANGED, _gifts.get(), &GiftList::updateBuddy);
    addEventListener(GiftEvent::BONUS_GIFT, _gifts.get(), &GiftList::addBonusGift);
    addEventListener(GiftEvent::UPDATE_GIFTS, this, &GiftLayer::onUpdateGifts);
    addEventListener(GiftEvent::UPDATE_GIFTS_TO_COLLECT_TODAY, this, &GiftLayer::onGiftsWaiting);
    addEventListener(GiftEvent::UPDATE_REMAINING_GIFTS_TO_COLLECT_TODAY, this, &GiftLayer::onRemainingCollections);
    addEventListener(GiftEvent::UPDATE_ROLL_OVER_TIME, this, &GiftLayer::onRollOverTime);
    addEventListener(engine::ADDED_TO_STAGE, this, &GiftLayer::resetOnTextureLoss);
    on(engine::ENTER_FRAME, lifetime(), [this] {
        if (content().visible()) {
            updateTitle();
        }
    });
}

void GiftLayer::setContentVisible(bool visible)
{
    SocialLayer::setContentVisible(visible);
    if (visible) {
        _gifts->removeCollectedOrExpiredGifts();
    }
}

void GiftLayer::resetOnTextureLoss()
{
    dispatchEvent(GiftEvent::REQUEST_REMAINING_GIFTS_TO_COLLECT_TODAY);
    dispatchEvent(GiftEvent::REQUEST_GIFTS);
    dispatchEvent(GiftEvent::REQUEST_BONUS_GIFT);
    dispatchEvent(BuddyEvent::REQUEST_ALL_BUDDIES);
}

void GiftLayer::onUpdateGifts(const GiftLists& gifts)
{
    _gifts->updateGifts(gifts);
}

void GiftLayer::onGiftsWaiting(int count)
{
    dispatchEvent(GiftEvent::REQUEST_REMAINING_GIFTS_TO_COLLECT_TODAY);
    tab().updateCounter(count);
}

void GiftLayer::onRemainingCollections(int count)
{
    _giftsRemainingToCollectToday = count;
    if (count == 0) {
        dispatchEvent(GiftEvent::LOAD_ROLL_OVER_TIME);
    } else {
        // The new period has begun, so a later end that comes back past is asked for soon again.
        _overdue.reset();
        _endPast = false;
    }
    updateTitle();
    _gifts->setGiftsRemainingToCollectToday(count);
}

void GiftLayer::onRollOverTime(double time)
{
    _rollOverTime = time;
    const double left = secondsToRollOver();
    if (left > 0) {
        _overdue.reset();
        _endPast = false;
        askForTheCountIn(engine::Seconds(left + ROLL_OVER_MARGIN));
    } else if (!std::exchange(_endPast, true) && left + ROLL_OVER_MARGIN > 0) {
        // The answer crossed the end on its way, so the end is the one that was due: the count is asked for just after
        // it, as for one still to come. Only an end that was past before the moment of asking is overdue.
        askForTheCountIn(engine::Seconds(left + ROLL_OVER_MARGIN));
    } else if (!askingWithin(_overdue.nextPause())) {
        _rollOver.cancel();
        _overdue.refused([this] { askForTheCount(); });
    }
}

void GiftLayer::askForTheCountIn(engine::Seconds delay)
{
    // Another answer, such as the one to a broadcast that asks for the count again, may come while an ask is pending.
    // Each answer would ask for the count, so the one that asks soonest stays: the count comes as early as any answer
    // called for it, and its answer schedules the next ask.
    if (askingWithin(delay)) {
        return;
    }
    _rollOver.cancel();
    _rollOverDue = engine::now() + delay;
    _rollOver = engine::after(lifetime(), delay, [this] { askForTheCount(); });
}

bool GiftLayer::askingWithin(engine::Seconds delay) const
{
    return _rollOver.active() && _rollOverDue <= engine::now() + delay;
}

void GiftLayer::askForTheCount()
{
    dispatchEvent(GiftEvent::REQUEST_REMAINING_GIFTS_TO_COLLECT_TODAY);
}

void GiftLayer::updateTitle()
{
    const std::string when = _giftsRemainingToCollectToday == 0
                                 ? "in " + formatCountdown(secondsToRollOver())
                                 : "(" + std::to_string(_giftsRemainingToCollectToday) + ")";
    if (const std::string text = "Collect " + when + " and send gifts"; text != title().text()) {
        title().setText(text);
    }
}

double GiftLayer::secondsToRollOver() const
{
    return (_rollOverTime - engine::epochMillis()) / 1000;
}

}
