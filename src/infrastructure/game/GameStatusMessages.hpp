#pragma once

#include "infrastructure/amqp/ServerMessage.hpp"
#include "infrastructure/game/Change.hpp"

namespace reelhaven {

/// A pushed status of the player's table. Its data is the document as a text, not yet decoded.
struct GameStatusMessage final : ServerMessage {
    static constexpr std::string_view GAME_STATUS = "GAME_STATUS";
    static constexpr std::string_view INITIAL_GAME_STATUS = "INITIAL_GAME_STATUS";

    explicit GameStatusMessage(std::string document, std::string_view messageType = "")
        : ServerMessage(std::move(document))
        , type(messageType)
    {
    }

    const std::string& selector() const { return type; }
    std::string toString() const override;

    std::string type;
};

/// Its data is the server's error text.
struct ErrorMessage final : ServerMessage {
    using ServerMessage::ServerMessage;

    std::string toString() const override;
};

/// The table's configuration, as the server sent it.
struct TablePropertiesMessage {
    engine::Json tableProperties;

    std::string toString() const;
};

struct GameStatusWarnings {
    std::string warningMessage;

    std::string toString() const;
};

/// Every change of one document, whether or not it has been processed before.
struct GameStatusChangesMessage {
    /// None if the document could not be read.
    std::optional<std::vector<Change>> changes;
    std::uint32_t increment = 0;
    bool isInitialStatus = false;
    bool isObserver = true;

    std::string toString() const;
};

/// The table is counting down. The times are milliseconds.
struct GameTimeoutMessage {
    std::string type;
    double initialTime = 0;
    double remainingTime = 0;

    std::string toString() const;
};

struct AllowedActionsMessage {
    std::vector<std::string> allowedActions;
    bool amIPlayer = false;

    std::string toString() const;
};

}
