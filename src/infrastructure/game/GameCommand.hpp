#pragma once

#include "engine/core/Json.hpp"
#include "infrastructure/messages/LegacyMessage.hpp"

#include <string_view>

namespace reelhaven {

/// A command word followed by its arguments, texts and numbers: `{"Bet", 0.5, 20}`.
using CommandWords = engine::Json::Array;

/// The words joined by bars. None if one holds a bar or a line break, since it could smuggle in a command of its own.
engine::OptionalText commandLineOf(const CommandWords& words);

/// The words of the commands that ask the table for its status. The table answers them with what it has done, and they
/// change nothing at it.
inline constexpr std::string_view OBSERVER_GET_STATUS = "ObserverGetStatus";
inline constexpr std::string_view INITIAL_GET_STATUS = "InitialGetStatus";

/// One command as the game gives it. It is handed over by call, never over the bus.
struct GameCommandMessage final : LegacyMessage {
    explicit GameCommandMessage(CommandWords words)
        : details(std::move(words))
    {
    }

    CommandWords details;
};

/// The game has sent the table a command other than an ask for its status, such as the bet of a spin or a pick. The
/// table answers it with the changes that it makes, which the player waits for.
struct PlayerCommandSentMessage {};

/// One command that is ready to be posted.
struct GameCommand {
    engine::OptionalText tableId;
    CommandWords details;

    /// The status increment to acknowledge; 0 for none.
    std::int32_t increment = 0;

    /// The command's line, and that of its acknowledgement. None if it cannot be written safely.
    engine::OptionalText text() const;
    std::string toString() const;
};

}
