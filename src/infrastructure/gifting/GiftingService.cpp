/*
 * Loads, collects and sends gifts, and keeps the counts of gifts that wait for the player.
 * Requests go to two servers' interfaces, the web API and the gifting API, and loadGifts merges
 * the answers of both into one shared GiftLists. The waiting count has two sources:
 * _newAppGiftCount comes from the gifting API's list, and _collectionStatus from pushed messages.
 * Whichever of them changes, announceStatus dispatches the combined figures, so a new path that
 * changes either must end with that call.
 */
#include "infrastructure/gifting/GiftingService.hpp"

#include "engine/container/Wiring.hpp"
#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/gifting/BuddyGiftingStatusService.hpp"
#include "infrastructure/gifting/GiftingNotificationService.hpp"
#include "infrastructure/gifting/GiftingPushMessages.hpp"
#include "infrastructure/http/AuthenticatedRequest.hpp"
#include "infrastructure/http/JsonRequest.hpp"
#include "infrastructure/http/OrvaneHttpClient.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/login/LoginMessages.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/monitoring/PromiseTemplate.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/session/SessionService.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace reelhaven {

using engine::Json;
using engine::Promise;
using namespace OrvaneErrorCodes;
using namespace OrvaneHttpEndpoints;

namespace {

constexpr OrvaneLogger LOG("GiftingService");

// Gives a call its label, its failure code and text, and this file's log; "sendGifts" becomes the
// label giftingService#sendGifts. Without a type argument the promise carries no value.
template <typename T = void>
PromiseTemplate<T> operation(ManagedPromiseFactory& promises, const std::string& name, int code, std::string failure)
{
    PromiseTemplate<T> call(promises);
    call.withLabel("giftingService#" + name).withOrvaneError(code, std::move(failure)).withLogger(LOG);
    return call;
}

// The path is appended as it is, with no slash put between, and the deployment is read anew at
// each call.
std::string giftingApiUrl(std::string_view path)
{
    return Services::globalVars().deployment().giftingUrl + std::string(path);
}

engine::Form collectionFields()
{
    return {{"auto-converting-get", "false"}};
}

/// A list of gifts, however long: a week of gifts from thousands of buddies comes to thousands.
const Json::Array& giftsIn(const Json& list)
{
    return list.items();
}

}

GiftingService::GiftingService(OrvaneWebApi& webApi, OrvaneHttpClient& client, AuthenticatedRequest& authenticated,
                               JsonRequest& json, SessionService& session, ConfigurationService& configuration,
                               BuddyGiftingStatusService& statuses, GiftingNotificationService& notifications,
                               ManagedPromiseFactory& promises, OrvaneMessageDispatcher& dispatcher)
    : _webApi(webApi)
    , _client(client)
    , _authenticated(authenticated)
    , _json(json)
    , _session(session)
    , _configuration(configuration)
    , _statuses(statuses)
    , _notifications(notifications)
    , _promises(promises)
    , _dispatcher(dispatcher)
{
}

void GiftingService::wire(engine::Wiring<GiftingService>& wiring)
{
    wiring.on(&GiftingService::onGiftingPlayerCollectionStatusMessage);
    // The message type is named here because onPlayerLoggedIn takes no parameter from which it
    // could be told.
    wiring.on<PlayerLoggedIn>(&GiftingService::onPlayerLoggedIn);
}

// Both ask objects are cleared at login so that nothing they hold from before it, gifts or
// rollover time, is given to the player who has just logged in.
void GiftingService::onPlayerLoggedIn()
{
    _rolloverAsks.clear();
    _giftAsks.clear();
}

Promise<GiftLists> GiftingService::loadGifts()
{
    return _giftAsks.ask("gifts", [this] {
        auto call =
            operation<GiftLists>(_promises, "loadGifts", GIFTING_SERVICE_LOAD_GIFTS_FAILED, "Unable to load gifts.");
        // The caller gets the lists before the announcement goes out. By then addNewAppGifts has
        // stored the new count, so the announcement agrees with the lists; this is why it waits
        // for completeGifts and not just for the first reply.
        const auto onLoaded = [this, resolve = call.resolveWithArgFromDelegate()](const GiftLists& lists) {
            resolve(lists);
            announceStatus();
        };
        const auto onReply = [this, onLoaded, reject = call.reject()](const Json& reply) {
            completeGifts(reply).then(lifetime(), onLoaded, reject);
        };
        _webApi.execute(lifetime(), HttpRequest::GET, LOAD_ALL_GIFT_TYPES_ENDPOINT, {}, onReply, call.reject());
        return call.promise();
    });
}

// Builds the lists from the web API's reply, then has two jobs finish them side by side. One
// changes entries of userToUserGifts, the other adds to appToUserGifts and may clear
// newAppGiftsListed, so it does not matter which ends first.
Promise<GiftLists> GiftingService::completeGifts(const Json& reply)
{
    // Shared ownership keeps the lists alive until the last continuation that fills or reads them
    // is gone.
    const auto lists = std::make_shared<GiftLists>();
    lists->appToUserGifts = readAppGifts(reply["appToUserGifts"]);
    for (const Json& gift : giftsIn(reply["userToUserGifts"])) {
        lists->userToUserGifts.push_back(Gift::fromObject(gift));
    }

    const engine::Deferred<GiftLists> completed;
    // The lists are copied to the caller once both jobs are over, so a half-filled list is not
    // seen outside.
    engine::whenAll(lifetime(), {enhanceWithGiftingStatus(lists), addNewAppGifts(lists)})
        .then(lifetime(), [completed, lists] { completed.resolve(*lists); })
        .fail(lifetime(), [completed](const engine::ErrorPtr& error) { completed.reject(error); });
    return completed.promise();
}

// Fills in, for each gift between players, the sender's name, picture and whether a gift may be
// sent in return. If the status lookup fails, the promise is rejected and the load fails with it.
Promise<> GiftingService::enhanceWithGiftingStatus(const std::shared_ptr<GiftLists>& lists)
{
    // Thousands of gifts from thousands of senders are matched by id, not each against all.
    std::vector<std::string> senders;
    std::unordered_set<std::string> named;
    for (const Gift& gift : lists->userToUserGifts) {
        // Each sender is asked for once: gifts from a, b, a give the ids a, b. With no gifts the
        // list is empty, and the lookup resolves without a request.
        if (named.insert(gift.sendingPlayerId).second) {
            senders.push_back(gift.sendingPlayerId);
        }
    }

    const auto enhanced = _promises.create("giftingService#loadGifts/enhanceWithGiftingStatus");
    const auto enhance = [enhanced, lists](const std::vector<GiftableBuddy>& statuses) {
        // The first record of a sender is the sender's.
        std::unordered_map<std::string, const GiftableBuddy*> bySender;
        for (const GiftableBuddy& status : statuses) {
            bySender.try_emplace(status.playerId, &status);
        }
        for (Gift& gift : lists->userToUserGifts) {
            // A gift whose sender is missing from the answer stays in the list with the values it
            // already had.
            if (const auto sender = bySender.find(gift.sendingPlayerId); sender != bySender.end()) {
                gift.isSenderEligibleForReturnGift = sender->second->eligible();
                gift.senderDisplayName = sender->second->displayName;
                gift.senderAvatarUrl = sender->second->avatarUrl;
            }
        }
        enhanced.resolve();
    };
    _statuses.lookupStatusesByIds(senders).then(lifetime(), enhance,
                                                [enhanced](const engine::ErrorPtr& error) { enhanced.reject(error); });
    return enhanced.promise();
}

// Adds the gifting API's own app gifts to the lists. The promise is resolved even if that API
// gives no answer, since the web API's gifts can be shown without them.
Promise<> GiftingService::addNewAppGifts(const std::shared_ptr<GiftLists>& lists)
{
    const engine::Deferred<> over;
    const auto onReply = [this, over, lists](const Json& reply) {
        const std::vector<AppToUserGift> gifts = readAppGifts(reply["appGifts"]);
        // The count covers the gifts that could be read, not those that readAppGifts passed over,
        // so it matches what is listed.
        _newAppGiftCount = gifts.size();
        // New gifts go in front and keep their order: a, b put before c, d gives a, b, c, d.
        lists->appToUserGifts.insert(lists->appToUserGifts.begin(), gifts.begin(), gifts.end());
        over.resolve();
    };
    const auto onFailure = [over, lists](const engine::ErrorPtr& error) {
        // An answer that came but was refused, with a number out of its range or in no form that can be read, holds
        // gifts that the list would lack until it is asked for again: the load fails, as an unreadable list does.
        // Only an API that did not answer leaves its gifts out of a list that is whole otherwise.
        if (codeOf(error) == JSON_PARSING_ERROR) {
            over.reject(error);
            return;
        }
        // The flag tells the caller that the list lacks these gifts. _newAppGiftCount keeps its
        // former value, as nothing newer is known.
        lists->newAppGiftsListed = false;
        over.resolve();
    };
    callGiftingApi(HttpRequestBuilder(giftingApiUrl(GIFTING_API_AVAILABLE_APP_GIFTS), onReply, onFailure).build());
    return over.promise();
}

// Reads the app gifts of both servers. The try block stands inside the loop so that one damaged
// gift costs itself alone; an exception of another kind still leaves the method and ends the
// reading.
std::vector<AppToUserGift> GiftingService::readAppGifts(const Json& list) const
{
    std::vector<AppToUserGift> gifts;
    for (const Json& gift : giftsIn(list)) {
        try {
            gifts.push_back(AppToUserGift::fromObject(gift, _configuration.contentUrl().value_or("")));
        } catch (const engine::OutOfRange& damage) {
            // A gift whose worth makes no sense is passed over, and the others are listed.
            LOG.warn(fmt::format("An app gift is passed over: its {} is out of range", damage.field()), nullptr);
        }
    }
    return gifts;
}

Promise<GiftReward> GiftingService::collectGift(const std::string& giftId, const std::string& giftType)
{
    auto call =
        operation<GiftReward>(_promises, "collectGift", GIFTING_SERVICE_COLLECT_GIFT_FAILED, "Unable to collect gift.");
    // The server has paid by the time it answers, so a reward that is missing or makes no sense costs the amount
    // shown alone, and not the collection.
    const auto readReward = [=](const Json& reply) {
        // A missing reward becomes NOT_A_NUMBER, so the one range check below deals with it as
        // with a number out of range. Either way the promise resolves, with no amount in the
        // GiftReward.
        const double reward = reply["reward"].isNone() ? engine::NOT_A_NUMBER : reply["reward"].number();
        if (!rangeOf(GIFT_RANGES, "reward").holds(reward)) {
            LOG.warn(fmt::format("The reward of gift {} is not shown: {}", giftId, reply["reward"].text()), nullptr);
            return GiftReward{std::nullopt, giftType, giftId};
        }
        return GiftReward{reward, giftType, giftId};
    };
    _webApi.execute(lifetime(), HttpRequest::POST, fill(COLLECT_GIFT_ENDPOINT, {giftId, giftType}), collectionFields(),
                    call.resolveWithTransformedArg(readReward), call.reject());
    return call.promise();
}

// Collects an app gift from the server that issued it: the old type through the web API, any other
// through the gifting API. In both cases the result carries the reward that the caller passed in,
// as the amount is not read from the reply.
Promise<GiftReward> GiftingService::collectAppToUserGift(const std::string& promoId, double reward,
                                                         std::string_view type)
{
    auto call = operation<GiftReward>(_promises, "collectAppToUserGift", GIFTING_SERVICE_COLLECT_GIFT_FAILED,
                                      "Unable to collect gift.");
    const auto resolve = call.resolveWith(GiftReward{reward, GiftReward::APP_TO_USER, promoId});
    // This branch leaves _newAppGiftCount alone, because that count covers just the gifts listed
    // by the gifting API.
    if (type == AppToUserGift::GIFT_TYPE_OLD) {
        _webApi.execute(lifetime(), HttpRequest::POST, fill(COLLECT_APP_TO_USER_GIFT_ENDPOINT, {promoId}),
                        collectionFields(), resolve, call.reject());
        return call.promise();
    }

    const auto onCollected = [this, resolve](const Json&) {
        // The count is unsigned, so taking 1 from 0 would wrap to a huge number. With the minimum,
        // 3 becomes 2 and 0 stays 0.
        _newAppGiftCount -= std::min<std::size_t>(_newAppGiftCount, 1);
        announceStatus();
        resolve();
    };
    HttpRequest request =
        HttpRequestBuilder(giftingApiUrl(fill(GIFTING_API_COLLECT_GIFT, {promoId})), onCollected, call.reject())
            .withMethod(HttpRequest::POST)
            .withParameters(engine::Form{{"issue_stats", "FIXED"}})
            .build();
    // Without a session key the header is still set, with an empty value.
    request.setHeader(AuthenticatedRequest::ORVANE_SESSION_REQUEST_PARAM, _session.sessionKey().value_or(""));
    callGiftingApi(std::move(request));
    return call.promise();
}

// Listing and collecting both pass through here, so they get the same two helpers in the same
// order.
void GiftingService::callGiftingApi(HttpRequest request)
{
    _client.callGiftingAPI(lifetime(), std::move(request), {&_authenticated, &_json});
}

Promise<> GiftingService::sendGifts(const std::vector<std::string>& playerIds)
{
    if (playerIds.empty()) {
        return Promise<>::resolved();
    }
    auto call = operation(_promises, "sendGifts", GIFTING_SERVICE_SEND_GIFTS_FAILED, "Unable to send gifts.");
    const auto onSent = [this, playerIds, resolve = call.resolveWithNoArgs()](const Json&) {
        // The promise of the notification is not waited for. The gifts are already sent, and
        // notifyRecipients may stay pending when nobody can be reached, which would otherwise keep
        // this call pending too.
        _notifications.notifyRecipients(playerIds);
        resolve();
    };
    _webApi.execute(lifetime(), HttpRequest::POST, SEND_GIFTS_ENDPOINT,
                    {{"csvPlayerIds", engine::join(playerIds, ",")}}, onSent, call.reject());
    return call.promise();
}

// The ids travel in one field, 7 and 9 as "7,9", and the content of the reply is not passed on.
Promise<> GiftingService::acknowledgeExpiredGifts(const std::vector<std::string>& giftIds)
{
    auto call = operation(_promises, "acknowledgeExpiredGifts", GIFTING_SERVICE_ACKNOWLEDGE_EXPIRED_GIFTS_FAILED,
                          "Unable to acknowledge expired gifts.");
    _webApi.execute(lifetime(), HttpRequest::POST, ACKNOWLEDGE_GIFTS_ENDPOINT,
                    {{"csvGiftIds", engine::join(giftIds, ",")}}, call.resolveWithNoArgs(), call.reject());
    return call.promise();
}

Promise<std::vector<GiftableBuddy>> GiftingService::checkPlayerGiftingStatus(const std::vector<std::string>& playerIds)
{
    auto call = operation<std::vector<GiftableBuddy>>(_promises, "checkPlayerGiftingStatus",
                                                      GIFTING_SERVICE_STATUS_CHECK_FAILED,
                                                      "Unable to check buddy gifting statuses");
    // The lookup has its own label and code; this call wraps it so that a failure reaches the
    // caller under this service's. An empty list of ids resolves with an empty list.
    _statuses.lookupStatusesByIds(playerIds).then(lifetime(), call.resolveWithArgFromDelegate(), call.reject());
    return call.promise();
}

Promise<double> GiftingService::loadGiftCollectionRolloverTime()
{
    return _rolloverAsks.ask("end of the period", [this] {
        auto call = operation<double>(_promises, "loadGiftCollectionRolloverTime",
                                      GIFTING_SERVICE_CANNOT_LOOKUP_GIFT_COLLECTION_ROLLOVER_TIME,
                                      "Unable to lookup gift collection rollover time.");
        // The time is the whole answer, so it is checked against GIFT_RANGES without a fallback
        // like the one collectGift has for its reward.
        const auto readTime = [](const Json& reply) { return checkedMember(GIFT_RANGES, reply, "endOfGiftingPeriod"); };
        _webApi.execute(lifetime(), HttpRequest::GET, COLLECTION_ROLLOVER_TIME, {},
                        call.resolveWithTransformedArg(readTime), call.reject());
        return call.promise();
    });
}

void GiftingService::onGiftingPlayerCollectionStatusMessage(const GiftingPlayerCollectionStatusMessage& message)
{
    updateCollectionStatus(message);
}

void GiftingService::updateCollectionStatus(const GiftingPlayerCollectionStatusMessage& message)
{
    // The push replaces all the counts at once. What can be collected immediately is bounded by
    // both figures: with 30 gifts waiting and 12 collections left it is 12. _newAppGiftCount is
    // not part of the push and stays as it is.
    _collectionStatus = {
        .collectionsRemainingForCurrentPeriod = message.collectionsRemainingForCurrentPeriod,
        .giftsWaitingToBeCollected = message.giftsWaitingToBeCollected,
        .collectionsThatCanBeMadeImmediately =
            std::min(message.giftsWaitingToBeCollected, message.collectionsRemainingForCurrentPeriod),
        .appToUserGiftsWaitingToBeCollected = message.appToUserGiftsWaitingToBeCollected,
    };
    announceStatus();
}

// The count is unsigned and may exceed the signed range, where a plain cast would make
// 3,000,000,000 negative; hence the clamp.
std::int32_t GiftingService::remainingGiftsToCollectToday() const
{
    return engine::clampToInt(_collectionStatus.collectionsRemainingForCurrentPeriod);
}

// Adds up the three kinds of waiting gifts. The sum is made in double because the terms mix signed
// and unsigned types: 2 + 5 + -1 gives 6, and large counts do not wrap at 32 bits. The lower limit
// of 0 matters to announceStatus, which casts the result to unsigned.
std::int32_t GiftingService::waitingGiftsForCollection() const
{
    return engine::clampToInt(static_cast<double>(_newAppGiftCount) + _collectionStatus.giftsWaitingToBeCollected +
                                  _collectionStatus.appToUserGiftsWaitingToBeCollected,
                              0);
}

// The collection limit goes out as the unsigned count that was stored, not through the clamp that
// remainingGiftsToCollectToday applies.
void GiftingService::announceStatus() const
{
    _dispatcher.dispatch(
        GiftingStatusMessage{.giftsWaitingForCollection = static_cast<std::uint32_t>(waitingGiftsForCollection()),
                             .remainingGiftsCollectionLimit = _collectionStatus.collectionsRemainingForCurrentPeriod});
}

}
