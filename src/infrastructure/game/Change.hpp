#pragma once

#include "engine/core/Numbers.hpp"
#include "engine/core/Text.hpp"

namespace reelhaven {

/// The table's running time-out, such as "RaceToSit". The times are milliseconds.
struct GameTimeout {
    std::string type;
    std::int32_t initialTime = 0;
    std::int32_t remainingTime = 0;

    std::string toString() const;
};

/// One change of the table's status, with what its document said about the table as a whole.
struct Change {
    double increment = 0;
    engine::OptionalText type;
    std::vector<std::string> details;
    engine::OptionalText tableId;
    bool iAmPlayer = false;
    std::vector<std::string> allowedActions;
    std::optional<GameTimeout> gameTimeout;
    double balance = engine::NOT_A_NUMBER;

    /// The change is history: rebuild the state from it without animation.
    bool isInitialRendering = false;

    std::string toString() const;
};

}
