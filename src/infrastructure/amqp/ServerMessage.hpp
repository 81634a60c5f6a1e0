#pragma once

#include "engine/container/Message.hpp"
#include "engine/core/Json.hpp"

namespace reelhaven {

/// Base of every message that the server pushes.
struct ServerMessage : engine::Message {
    explicit ServerMessage(engine::Json payload = {})
        : data(std::move(payload))
    {
    }

    /// The class's name and the data, as in "PlayerBalanceMessage{data=1500}". Data longer than a log entry tells is
    /// cut after its first 8,000 bytes and ends in "...".
    virtual std::string toString() const;

    /// For most messages, the decoded body.
    engine::Json data;
};

struct AwardMedalEventMessage final : ServerMessage {
    using ServerMessage::ServerMessage;
};

struct TableInviteMessage final : ServerMessage {
    using ServerMessage::ServerMessage;
};

/// The game has been closed.
struct ShutdownMessage final : ServerMessage {
    using ServerMessage::ServerMessage;
};

struct LocationChangeMessage final : ServerMessage {
    using ServerMessage::ServerMessage;
};

}
