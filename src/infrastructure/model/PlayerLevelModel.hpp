/*
 * Plain data for one seated player's level, with a one-line text form of its fields.
 */
#pragma once

#include "engine/core/Numbers.hpp"

namespace reelhaven {

/// A seated player's level.
struct PlayerLevelModel {
    std::string playerId;
    std::uint32_t playerLevel = 0;
    bool isReady = false;
    // Not-a-number until assigned, so an unset value can be told from a real 0.
    double xpPoints = engine::NOT_A_NUMBER;
    double xpToNextLevel = engine::NOT_A_NUMBER;

    std::string toString() const
    {
        return "[PlayerLevelModel]: playerId=" + playerId + ", playerLevel=" + std::to_string(playerLevel) +
               ", xpPoints=" + engine::numberToText(xpPoints) +
               ", xpToNextLevel=" + engine::numberToText(xpToNextLevel) + ", isReady=" + (isReady ? "true" : "false");
    }
};

}
