#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Promise.hpp"
#include "infrastructure/gifting/GiftableBuddy.hpp"
#include "infrastructure/gifting/Gifts.hpp"
#include "infrastructure/util/SameMomentAnswers.hpp"

namespace reelhaven {

class AuthenticatedRequest;
class BuddyGiftingStatusService;
class ConfigurationService;
class GiftingNotificationService;
class JsonRequest;
class ManagedPromiseFactory;
class OrvaneHttpClient;
class OrvaneMessageDispatcher;
class OrvaneWebApi;
class SessionService;
struct GiftingPlayerCollectionStatusMessage;
struct HttpRequest;

/// Loads, collects and sends gifts, and keeps the counters that the server pushes.
class GiftingService final : public engine::Service {
public:
    GiftingService(OrvaneWebApi& webApi, OrvaneHttpClient& client, AuthenticatedRequest& authenticated,
                   JsonRequest& json, SessionService& session, ConfigurationService& configuration,
                   BuddyGiftingStatusService& statuses, GiftingNotificationService& notifications,
                   ManagedPromiseFactory& promises, OrvaneMessageDispatcher& dispatcher);
    static void wire(engine::Wiring<GiftingService>& wiring);
    /// Another player's answers are not this one's.
    void onPlayerLoggedIn();

    /// Does without the gifting API's gifts if that fails.
    engine::Promise<GiftLists> loadGifts();

    /// The gift type is GiftReward's TAKE_MONEY or GAMBLE. The collection limit is the caller's to check.
    engine::Promise<GiftReward> collectGift(const std::string& giftId, const std::string& giftType);
    engine::Promise<GiftReward> collectAppToUserGift(const std::string& promoId, double reward, std::string_view type);

    engine::Promise<> sendGifts(const std::vector<std::string>& playerIds);
    engine::Promise<> acknowledgeExpiredGifts(const std::vector<std::string>& giftIds);
    engine::Promise<std::vector<GiftableBuddy>> checkPlayerGiftingStatus(const std::vector<std::string>& playerIds);

    /// The end of the gifting period, in milliseconds since 1970.
    engine::Promise<double> loadGiftCollectionRolloverTime();

    void updateCollectionStatus(const GiftingPlayerCollectionStatusMessage& message);

    /// 0 until the server has pushed a status.
    std::int32_t remainingGiftsToCollectToday() const;
    std::int32_t waitingGiftsForCollection() const;

private:
    void onGiftingPlayerCollectionStatusMessage(const GiftingPlayerCollectionStatusMessage& message);

    engine::Promise<GiftLists> completeGifts(const engine::Json& reply);
    engine::Promise<> enhanceWithGiftingStatus(const std::shared_ptr<GiftLists>& lists);
    engine::Promise<> addNewAppGifts(const std::shared_ptr<GiftLists>& lists);
    std::vector<AppToUserGift> readAppGifts(const engine::Json& list) const;
    void callGiftingApi(HttpRequest request);
    void announceStatus() const;

    OrvaneWebApi& _webApi;
    OrvaneHttpClient& _client;
    AuthenticatedRequest& _authenticated;
    JsonRequest& _json;
    SessionService& _session;
    ConfigurationService& _configuration;
    BuddyGiftingStatusService& _statuses;
    GiftingNotificationService& _notifications;
    ManagedPromiseFactory& _promises;
    OrvaneMessageDispatcher& _dispatcher;

    PlayerCollectionStatus _collectionStatus;

    /// The pushed status does not count the gifts of the gifting API.
    std::size_t _newAppGiftCount = 0;

    /// One change of the gifts may tell several listeners at once that no collections are left, and each asks when
    /// the period ends. A panel that is built asks as well, and again when its gifts have come, a moment later. The end
    /// stays the same until it is reached, so an answer that has come serves them all for a few seconds while its end
    /// is ahead.
    SameMomentAnswers<double> _rolloverAsks{engine::Seconds(5), [](double end) { return end > engine::epochMillis(); }};

    /// Every side panel that is built asks for the gifts, and several are built at one moment when the textures come
    /// back, one for each group of atlases: the list that one load brings serves them all.
    SameMomentAnswers<GiftLists> _giftAsks;
};

}
