/*
 * Answers the gift and bonus requests of the observed views by calling the gifting and bonus
 * services, and passes push messages on to those views. Lists of gifts come through
 * loadActiveGifts, which drops expired gifts and settles which of several overlapping loads
 * counts. A failed load for a list goes to the paced _reload, which runs reloadGifts and so
 * reaches every observed view. Callbacks that touch the asking node are tied to that node's
 * lifetime, while those that concern the balance, the bus or the shared state are tied to the
 * mediator's.
 */
#include "games/trellion/mediators/GiftingMediator.hpp"

#include "engine/container/Wiring.hpp"
#include "engine/core/Sorting.hpp"
#include "infrastructure/communication/ConnectionMessages.hpp"
#include "infrastructure/communication/RoutingKey.hpp"
#include "infrastructure/gifting/GiftingPushMessages.hpp"
#include "infrastructure/gifting/GiftingService.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/session/SessionService.hpp"

#include <algorithm>
#include <cmath>

namespace reelhaven {

using engine::Node;

namespace {

// The events carry an int, hence the cast from the unsigned size. Gifts from the game and gifts
// from players count alike.
int countOf(const GiftLists& gifts)
{
    return static_cast<int>(gifts.appToUserGifts.size() + gifts.userToUserGifts.size());
}

/// Sorts the gifts by expiry, an unknown one last, and takes out and returns those that have expired.
template <typename AnyGift>
std::vector<AnyGift> takeExpired(std::vector<AnyGift>& gifts)
{
    engine::stableSortByKey(gifts, [](const AnyGift& gift) {
        // NaN compares false with everything, which would break the ordering that a sort needs, so
        // it becomes infinity. Expiries of 3000, no number and 1000 end up as 1000, 3000, no
        // number.
        const double expiry = engine::textToNumber(gift.expiryMillis);
        return std::isnan(expiry) ? std::numeric_limits<double>::infinity() : expiry;
    });
    // This relies on the sort above: the expired gifts form the front of the list, so the first
    // one with time left ends them. A gift with exactly zero seconds left counts as expired.
    const auto firstActive =
        std::ranges::find_if_not(gifts, [](const AnyGift& gift) { return secondsUntilExpiry(gift.expiryMillis) <= 0; });
    // The copy has to be made before the erase, which destroys these elements. If all have
    // expired, firstActive is the end and the list is left empty.
    std::vector<AnyGift> expired(gifts.begin(), firstActive);
    gifts.erase(gifts.begin(), firstActive);
    return expired;
}

}

GiftingMediator::GiftingMediator(GiftingService& gifting, BonusService& bonus, PlayerService& players,
                                 OrvaneMessageDispatcher& dispatcher)
    : _gifting(gifting)
    , _bonus(bonus)
    , _players(players)
    , _dispatcher(dispatcher)
    , _reload(lifetime(), [this] { return reloadGifts(); })
    , _bonusAgain(lifetime())
{
    using E = GiftEvent;
    // These calls store the handlers for views that are observed later. COLLECT_FIXED and
    // COLLECT_RANDOM share one path and differ in the reward type that the service is given.
    listenFor(E::SEND_GIFT, [this](Node& asker, const std::string& playerId) { sendGift(asker, playerId); });
    listenFor(E::REQUEST_GIFTS, [this](Node& asker) { answerGifts(asker); });
    listenFor(E::COLLECT_FIXED,
              [this](Node& asker, const std::string& id) { collect(asker, id, GiftReward::TAKE_MONEY); });
    listenFor(E::COLLECT_RANDOM,
              [this](Node& asker, const std::string& id) { collect(asker, id, GiftReward::GAMBLE); });
    listenFor(E::COLLECT_APP_TO_USER_GIFT,
              [this](Node& asker, const AppToUserGift& gift) { collectAppGift(asker, gift); });
    listenFor(E::GIFT_EXPIRED, [this](Node&, const std::string& id) { acknowledgeExpired(id); });
    listenFor(E::REQUEST_GIFTS_TO_COLLECT_TODAY, [this](Node& asker) { answerGiftCount(asker); });
    listenFor(E::REQUEST_REMAINING_GIFTS_TO_COLLECT_TODAY, [this](Node& asker) {
        asker.dispatchEvent(E::UPDATE_REMAINING_GIFTS_TO_COLLECT_TODAY, _gifting.remainingGiftsToCollectToday());
    });
    listenFor(E::LOAD_ROLL_OVER_TIME, [this](Node& asker) { answerRollOverTime(asker); });
    listenFor(E::REQUEST_BONUS_GIFT, [this](Node& asker) { answerBonus(asker); });
    listenFor(E::COLLECT_BONUS_GIFT, [this](Node& asker) { collectBonus(asker); });
}

void GiftingMediator::wire(engine::Wiring<GiftingMediator>& wiring)
{
    wiring.on(&GiftingMediator::onGiftingStatus);
    // The handler takes no argument, so the message type can't be deduced from it and has to be
    // named.
    wiring.on<GiftReceivedMessage>(&GiftingMediator::onGiftReceived);
    wiring.on(&GiftingMediator::onUpdatesLost);
}

void GiftingMediator::onGiftingStatus(const GiftingStatusMessage& message)
{
    broadcast(GiftEvent::UPDATE_GIFTS_TO_COLLECT_TODAY, engine::clampToInt(message.giftsWaitingForCollection));
}

void GiftingMediator::onGiftReceived()
{
    // This load starts at once rather than through _reload. Should it fail, askForGiftsAgain hands
    // it over to the paced retry.
    reloadGifts();
}

void GiftingMediator::askForGiftsAgain()
{
    // Every load, whoever began it, brings the whole list, so one retry waits for all of them, and its list goes to
    // every view. A lost session is not asked again: the log-in that mends it builds the views afresh.
    if (!Services::sessionService().sessionLost()) {
        _reload.request();
    }
}

void GiftingMediator::onUpdatesLost(const PushUpdatesLostMessage& message)
{
    // The count of waiting gifts follows from the load, which announces the gifting status again.
    if (message.routingKey.channel() == PlayerRoutingKey::CHANNEL && _players.hasPlayer()) {
        _reload.request();
    }
}

engine::Promise<GiftLists> GiftingMediator::reloadGifts()
{
    engine::Promise<GiftLists> gifts = loadActiveGifts();
    // A failure here asks _reload to run this method again, so the cycle goes on until a load
    // succeeds or the session is lost.
    gifts.then(lifetime(), [this](const GiftLists& lists) { broadcast(GiftEvent::UPDATE_GIFTS, lists); })
        .fail(lifetime(), [this] { askForGiftsAgain(); });
    return gifts;
}

void GiftingMediator::sendGift(Node& asker, const std::string& playerId)
{
    // The id is captured by value, since the reference may be gone when the answer comes. The view
    // hears of the success first, then the bus, and the bus hears of it even if the view is gone.
    _gifting.sendGifts({playerId})
        .then(asker.lifetime(), [&asker, playerId] { asker.dispatchEvent(GiftEvent::GIFT_SENT, playerId); })
        .then(lifetime(),
              [this, playerId] {
                  _dispatcher.dispatch(GiftEvent{GiftEvent::GIFT_SENT.name, playerId});
              })
        .fail(asker.lifetime(), [&asker, playerId] { asker.dispatchEvent(GiftEvent::FAILED_TO_SEND_GIFT, playerId); });
}

void GiftingMediator::answerGifts(Node& asker)
{
    // The asker gets both the list and its count from one load. After a failure it gets no direct
    // answer: the list comes with the broadcast that follows a successful retry.
    loadActiveGifts()
        .then(asker.lifetime(),
              [&asker](const GiftLists& gifts) {
                  asker.dispatchEvent(GiftEvent::UPDATE_GIFTS, gifts);
                  asker.dispatchEvent(GiftEvent::UPDATE_GIFTS_TO_COLLECT_TODAY, countOf(gifts));
              })
        .fail(lifetime(), [this] { askForGiftsAgain(); });
}

void GiftingMediator::answerGiftCount(Node& asker)
{
    // The count is taken after the expired gifts have been removed, so it can be lower than the
    // number the server listed.
    loadActiveGifts().then(asker.lifetime(), [&asker](const GiftLists& gifts) {
        asker.dispatchEvent(GiftEvent::UPDATE_GIFTS_TO_COLLECT_TODAY, countOf(gifts));
    });
}

void GiftingMediator::collect(Node& asker, const std::string& giftId, const std::string& giftType)
{
    const auto refuse = [&asker, giftId] { asker.dispatchEvent(GiftEvent::FAILED_TO_COLLECT_GIFT, giftId); };
    // With no collections left the view is refused at once, without a request to the server. Any
    // other number leaves the decision to the service.
    if (_gifting.remainingGiftsToCollectToday() == 0) {
        refuse();
        return;
    }
    _gifting.collectGift(giftId, giftType)
        .then(asker.lifetime(),
              [&asker](const GiftReward& reward) { asker.dispatchEvent(GiftEvent::GIFT_COLLECTED, reward); })
        .then(lifetime(), [this] { _players.requestLatestBalance(); })
        .fail(asker.lifetime(), refuse);
}

void GiftingMediator::collectAppGift(Node& asker, const AppToUserGift& gift)
{
    // Unlike collect, this does not look at the remaining collections, so the request goes out
    // even when none are left.
    _gifting.collectAppToUserGift(gift.promoId, gift.amount, gift.type)
        .then(asker.lifetime(),
              [&asker](const GiftReward& reward) { asker.dispatchEvent(GiftEvent::GIFT_COLLECTED, reward); })
        .fail(asker.lifetime(), [&asker] { asker.dispatchEvent(GiftEvent::FAILED_TO_COLLECT_GIFT); });
}

void GiftingMediator::answerRollOverTime(Node& asker)
{
    _gifting.loadGiftCollectionRolloverTime().then(
        asker.lifetime(), [&asker](double time) { asker.dispatchEvent(GiftEvent::UPDATE_ROLL_OVER_TIME, time); });
}

void GiftingMediator::answerBonus(Node& asker)
{
    _bonusAsks.ask("bonus", [this] { return _bonus.loadBonusStatus(); })
        .then(asker.lifetime(),
              [&asker](const BonusStatus& status) {
                  // Rounds down to whole seconds: 61999 milliseconds are sent as 61.
                  asker.dispatchEvent(GiftEvent::BONUS_GIFT, std::floor(*status.milliesToNextBonus / 1000));
              })
        .then(lifetime(), [this] { _bonusAgain.answered(); })
        .fail(lifetime(), [this, weakAsker = asker.weak_from_this()] {
            // The retry may run long after this failure, when the asker's reference could dangle,
            // so it holds a weak pointer and does nothing if the node is gone.
            _bonusAgain.refused([this, weakAsker] {
                if (const auto node = weakAsker.lock()) {
                    answerBonus(*node);
                }
            });
        });
}

void GiftingMediator::collectBonus(Node& asker)
{
    // The balance is requested before the view hears of the bonus. The second handler still
    // receives the status, although the first one returns nothing.
    _bonus.collectBonus()
        .then(lifetime(), [this] { _players.requestLatestBalance(); })
        .then(asker.lifetime(),
              [&asker](const BonusStatus& status) { asker.dispatchEvent(GiftEvent::BONUS_GIFT_COLLECTED, status); })
        // A refused answer may come after the server has paid, so the countdown and the balance are both the server's
        // again rather than the row's guess.
        .fail(lifetime(), [this] { _players.requestLatestBalance(); })
        .fail(asker.lifetime(), [this, &asker] { answerBonus(asker); });
}

engine::Promise<GiftLists> GiftingMediator::loadActiveGifts()
{
    // Callers get this separate promise rather than the service's own, because it resolves with
    // the filtered newest list, which need not be the answer to their own load.
    const engine::Deferred<GiftLists> active;
    // The number is taken when the load begins, so that comparing numbers later compares starting
    // order and not the order of the answers.
    const std::uint64_t load = ++_loadsBegun;
    _gifting.loadGifts()
        .then(lifetime(),
              [this, active, load](GiftLists gifts) {
                  // The expired gifts from the game are just dropped, while those from players are
                  // also acknowledged. Both happen even if this answer turns out to be older than
                  // the list already held.
                  takeExpired(gifts.appToUserGifts);
                  for (const Gift& gift : takeExpired(gifts.userToUserGifts)) {
                      acknowledgeExpired(gift.giftId);
                  }
                  // If load 2 ends before load 1, _newestLoad is 2 when load 1 ends. As 1 > 2 is
                  // false, the list of load 2 stays, and the callers of load 1 are given it too.
                  if (load > _newestLoad) {
                      _newestLoad = load;
                      _newestGifts = std::move(gifts);
                  }
                  active.resolve(_newestGifts);
              })
        .fail(lifetime(), [active](const engine::ErrorPtr& error) { active.reject(error); });
    return active.promise();
}

// The insert tells whether the id is new, and a repeated id sends nothing. The id is recorded
// before the request goes out, so overlapping loads that list the same gift send one request
// between them.
void GiftingMediator::acknowledgeExpired(const std::string& giftId)
{
    // One that failed is not sent again either: the gift is left out all the same, and the server drops it in time.
    if (_acknowledged.insert(giftId).second) {
        _gifting.acknowledgeExpiredGifts({giftId});
    }
}

}
