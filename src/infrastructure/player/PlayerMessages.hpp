#pragma once

#include "infrastructure/amqp/ServerMessage.hpp"
#include "infrastructure/player/PlayerLevel.hpp"
#include "infrastructure/util/Validation.hpp"

// What the server reports about the current player.

namespace reelhaven {

/// A new chip balance. One that is not a number is refused with an ArgumentError.
struct PlayerBalanceMessage final : ServerMessage {
    explicit PlayerBalanceMessage(double chips)
        : ServerMessage(chips)
        , balance(chips)
    {
        Validation::checkNotNaN(chips, "Invalid argument for PlayerBalanceMessage (NaN)");
    }

    double balance;
};

/// A new level or new experience, selected by whether the player has never played.
struct PlayerXpMessage final : ServerMessage {
    static constexpr std::string_view NEW_GAME_PLAYER = "newGamePlayer";
    static constexpr std::string_view OLD_GAME_PLAYER = "oldGamePlayer";

    /// The data holds the level's fields by their names.
    explicit PlayerXpMessage(PlayerLevel reached)
        : ServerMessage(engine::Json::object({{"currentLevel", reached.currentLevel},
                                              {"currentXp", reached.currentXp},
                                              {"nextLevelXp", reached.nextLevelXp},
                                              {"gameType", reached.gameType}}))
        , level(std::make_shared<PlayerLevel>(std::move(reached)))
    {
    }

    std::string_view playerStatus() const
    {
        return level->currentLevel == 1 && level->currentXp == 0 ? NEW_GAME_PLAYER : OLD_GAME_PLAYER;
    }
    std::string_view selector() const { return playerStatus(); }

    PlayerLevelPtr level;
};

/// The player has moved on a trophy leaderboard.
struct TrophyLeaderboardPlayerUpdate final : ServerMessage {
    double trophyLeaderboardId = 0;
    std::uint32_t previousPosition = 0;
    std::uint32_t newPosition = 0;
    std::uint32_t previousPoints = 0;
    std::uint32_t tournamentPoints = 0;
    std::uint32_t bonusPoints = 0;
};

}
