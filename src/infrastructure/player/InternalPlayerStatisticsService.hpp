#pragma once

#include "engine/container/Service.hpp"

#include <cstdint>
#include <string>

namespace reelhaven {

class PlayerService;
class StorageService;

/// What the device remembers of the current player.
class PlayerStatisticsService {
public:
    virtual ~PlayerStatisticsService() = default;

    virtual std::uint32_t successfulLoginCount() const = 0;
};

/// Counts each player's log-ins in local storage. Both operations throw an Error while no player is current.
class InternalPlayerStatisticsService final : public engine::Service, public PlayerStatisticsService {
public:
    static constexpr std::string_view SUCCESSFUL_LOGIN_COUNT_KEY_TEMPLATE = "successfulLoginCount.<PLAYER_ID>";

    InternalPlayerStatisticsService(PlayerService& players, StorageService& storage)
        : _players(players)
        , _storage(storage)
    {
    }

    std::uint32_t successfulLoginCount() const override;
    void incrementSuccessfulLoginCount();

private:
    std::string countKey() const;

    PlayerService& _players;
    StorageService& _storage;
};

}
