#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace reelhaven {

struct PlayerLevel {
    std::uint32_t currentLevel = 0;
    double currentXp = 0;

    /// The experience at which the next level is reached.
    double nextLevelXp = 0;
    std::string gameType;

    /// Not finite when the next level's experience is 0.
    double nextLevelPercentageComplete() const { return 100 * currentXp / nextLevelXp; }
    std::string toString() const;
};

/// Levels are compared by identity, so that every report of the server counts as a change.
using PlayerLevelPtr = std::shared_ptr<const PlayerLevel>;

}
