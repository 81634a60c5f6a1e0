#pragma once

#include "engine/core/Numbers.hpp"
#include "infrastructure/amqp/ServerMessage.hpp"
#include "infrastructure/gifting/Gifts.hpp"

#include <cmath>

namespace reelhaven {

/// Somebody has sent the player a gift.
struct GiftReceivedMessage final : ServerMessage {
    GiftReceivedMessage()
        : ServerMessage(engine::Json::object())
    {
    }
};

/// How many gifts wait for the player, and how many of the buddies' gifts may still be collected in this period.
struct GiftingPlayerCollectionStatusMessage final : ServerMessage {
    explicit GiftingPlayerCollectionStatusMessage(const engine::Json& status)
        : ServerMessage(engine::Json::object())
        , collectionsRemainingForCurrentPeriod(countIn(status, "collectionsRemainingForCurrentPeriod"))
        , giftsWaitingToBeCollected(countIn(status, "giftsWaitingToBeCollected"))
        , appToUserGiftsWaitingToBeCollected(
              static_cast<std::int32_t>(countIn(status, "appToUserGiftsWaitingToBeCollected")))
    {
    }

    /// A count that the push leaves out is 0, and one out of range makes the push unreadable, like damage to its form,
    /// so that the gifts are fetched afresh instead of being counted wrongly until the next push.
    static std::uint32_t countIn(const engine::Json& status, std::string_view field)
    {
        // Without the status object the body is another message's.
        status.member(field);
        const double count = checkedMemberIfGiven(GIFT_RANGES, status, field);
        return std::isnan(count) ? 0 : static_cast<std::uint32_t>(count);
    }

    std::uint32_t collectionsRemainingForCurrentPeriod;
    std::uint32_t giftsWaitingToBeCollected;
    std::int32_t appToUserGiftsWaitingToBeCollected;
};

}
