#pragma once

#include "engine/core/Numbers.hpp"
#include "infrastructure/amqp/ServerMessage.hpp"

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
        , collectionsRemainingForCurrentPeriod(
              engine::toUint32(status.member("collectionsRemainingForCurrentPeriod").number()))
        , giftsWaitingToBeCollected(engine::toUint32(status["giftsWaitingToBeCollected"].number()))
        , appToUserGiftsWaitingToBeCollected(engine::toInt32(status["appToUserGiftsWaitingToBeCollected"].number()))
    {
    }

    std::uint32_t collectionsRemainingForCurrentPeriod;
    std::uint32_t giftsWaitingToBeCollected;
    std::int32_t appToUserGiftsWaitingToBeCollected;
};

}
