/*
 * Keeps a log-in count for each player as text in storage, under a key that countKey builds from
 * the current player's id for both reading and writing.
 */
#include "infrastructure/player/InternalPlayerStatisticsService.hpp"

#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/storage/StorageService.hpp"

namespace reelhaven {

std::uint32_t InternalPlayerStatisticsService::successfulLoginCount() const
{
    return engine::toUint32(engine::textToNumber(_storage.retrieve(countKey()).value_or("0")));
}

void InternalPlayerStatisticsService::incrementSuccessfulLoginCount()
{
    // A missing entry reads as 0, so a player's first increment stores 1.
    _storage.store(countKey(), std::to_string(successfulLoginCount() + 1));
}

std::string InternalPlayerStatisticsService::countKey() const
{
    const engine::OptionalText playerId = _players.playerId();
    if (!playerId) {
        throw engine::Error("No player");
    }
    return engine::replaceFirst(SUCCESSFUL_LOGIN_COUNT_KEY_TEMPLATE, "<PLAYER_ID>", *playerId);
}

}
