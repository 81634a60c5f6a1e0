#pragma once

#include "engine/core/Json.hpp"
#include "infrastructure/game/Change.hpp"

namespace reelhaven {

/// One status document, parsed.
struct GameStatus {
    /// None unless the document carries the table's configuration.
    engine::Json tableProperties;
    engine::OptionalText warnings;

    /// None if the document could not be read to its end.
    std::optional<std::vector<Change>> changes;
    std::uint32_t increment = 0;
    bool isInitialStatus = false;
    bool isObserver = true;
    /// A change was left out as damage, and is asked for again.
    bool changesRefused = false;

    bool isPlayer() const { return !isObserver; }
};

}
