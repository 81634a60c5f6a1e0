/*
 * A plain record of one player; the leaderboard uses `seatNumber` as an index into its gizmos
 * after a range check, takes over the id and the name, and remembers the own seat from `isMe`.
 */
#pragma once

#include "engine/core/Numbers.hpp"
#include "engine/runtime/Bitmap.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace reelhaven {

struct PlayerLevelModel;

/// One seated player.
struct PlayerData {
    std::string playerId = "0";
    std::string playerName = "default";
    bool isMe = false;
    std::uint32_t seatNumber = 0;
    double bonusAmount = 0;
    std::uint32_t wheelsCollected = 0;

    /// Known for the own seat only.
    double balance = engine::NOT_A_NUMBER;
    std::string relationshipStatus;
    engine::BitmapPtr playerImageData;
    std::int32_t playerLevel = 0;
    bool isVisible = true;
    std::shared_ptr<const PlayerLevelModel> playerLevelData;
};

}
