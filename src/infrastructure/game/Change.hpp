#pragma once

#include "engine/core/Numbers.hpp"
#include "engine/core/Text.hpp"

#include <memory>
#include <span>

namespace reelhaven {

/// The table's running time-out, such as "RaceToSit". The times are milliseconds.
struct GameTimeout {
    std::string type;
    std::int32_t initialTime = 0;
    std::int32_t remainingTime = 0;

    std::string toString() const;
};

/// What the lines of a status document above its changes say about the table. The document's changes share one: a
/// copy for each change would take memory that grows with the square of the document's length.
struct StatusHead {
    std::vector<std::string> allowedActions;
    std::optional<GameTimeout> gameTimeout;

    /// The head of no document, which says nothing.
    static std::shared_ptr<const StatusHead> none();
};

/// One change of the table's status, with what its document said about the table as a whole.
struct Change {
    double increment = 0;
    engine::OptionalText type;
    std::vector<std::string> details;
    engine::OptionalText tableId;
    bool iAmPlayer = false;
    std::shared_ptr<const StatusHead> head = StatusHead::none();
    double balance = engine::NOT_A_NUMBER;

    /// The change is history: rebuild the state from it without animation.
    bool isInitialRendering = false;

    /// The change's increment is not newer than its own document's. One that is came from a damaged line, and asking
    /// the server for what followed it would bring nothing.
    bool isIncrementBacked = true;

    const std::vector<std::string>& allowedActions() const { return head->allowedActions; }
    const std::optional<GameTimeout>& gameTimeout() const { return head->gameTimeout; }

    std::string toString() const;
};

/// The changes from the start of the last game on: all of them if none starts a game. What came before belongs to games
/// that are over, whose staging would now be out of place.
std::span<const Change> fromLastGameStart(std::span<const Change> changes);

}
