#pragma once

#include "engine/core/Numbers.hpp"
#include "infrastructure/amqp/ServerMessage.hpp"
#include "infrastructure/gifting/Gifts.hpp"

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

    /// Every count is taken as the server keeps it, in 32 bits: its fraction cut and wrapped, and one that the push
    /// leaves out, or that holds no number, is 0. A week of gifts from thousands of buddies comes to many thousands.
    static std::uint32_t countIn(const engine::Json& status, std::string_view field)
    {
        // Without the status object the body is another message's.
        const engine::Json& count = status.member(field);
        return engine::toUint32(count.isNone() ? 0 : count.number());
    }

    std::uint32_t collectionsRemainingForCurrentPeriod;
    std::uint32_t giftsWaitingToBeCollected;
    std::int32_t appToUserGiftsWaitingToBeCollected;
};

}
