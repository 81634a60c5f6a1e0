#pragma once

#include "engine/core/Json.hpp"
#include "infrastructure/util/RangeTable.hpp"

#include <cstdint>
#include <optional>

namespace reelhaven {

/// What the readers of gifts, of their rewards and of the collection status accept.
extern const RangeTable GIFT_RANGES;

/// A gift from another player.
struct Gift {
    std::string giftId;
    std::string sendingPlayerId;
    /// Milliseconds since 1970, as the server wrote them.
    std::string expiryMillis;
    bool acknowledged = false;
    bool isSenderEligibleForReturnGift = false;
    std::string senderDisplayName;
    std::string senderAvatarUrl;

    /// Reads one gift of the game server's list, without what the sender's gifting status adds.
    static Gift fromObject(const engine::Json& object);
};

/// A gift from the game.
struct AppToUserGift {
    /// The old form comes from the game server and the new one from the gifting API, and each is collected there.
    static constexpr std::string_view GIFT_TYPE_OLD = "GIFT_TYPE_OLD";
    static constexpr std::string_view GIFT_TYPE_NEW = "GIFT_TYPE_NEW";

    std::string promoId;
    std::string gameType;
    std::string expiryMillis;
    double amount = 0;
    std::string title;
    std::string description;
    std::string_view type;
    std::string avatarUrl;

    static AppToUserGift fromObject(const engine::Json& object, const std::string& contentUrl);

    const std::string& giftId() const { return promoId; }
};

struct GiftLists {
    std::vector<AppToUserGift> appToUserGifts;
    std::vector<Gift> userToUserGifts;

    /// False when the gifting API did not answer, and so the gifts of the new form are not among those of the game.
    bool newAppGiftsListed = true;
};

/// What a collected gift has brought.
struct GiftReward {
    static constexpr const char* TAKE_MONEY = "TAKE_MONEY";
    static constexpr const char* GAMBLE = "GAMBLE";
    static constexpr const char* APP_TO_USER = "appToUser";

    /// None when the server's answer gave none that makes sense: the gift has been collected all the same, and the
    /// balance comes from the server.
    std::optional<double> reward;
    std::string giftType;
    std::string giftId;
};

/// The gifting service's counters, announced whenever they may have changed.
struct GiftingStatusMessage {
    std::uint32_t giftsWaitingForCollection = 0;
    std::uint32_t remainingGiftsCollectionLimit = 0;
};

struct PlayerCollectionStatus {
    std::uint32_t collectionsRemainingForCurrentPeriod = 0;
    std::uint32_t giftsWaitingToBeCollected = 0;
    std::uint32_t collectionsThatCanBeMadeImmediately = 0;
    std::int32_t appToUserGiftsWaitingToBeCollected = 0;
};

/// The seconds until a gift's expiry; NaN if that is not a number.
double secondsUntilExpiry(std::string_view expiryMillis);

}
