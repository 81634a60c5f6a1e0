#pragma once

#include "infrastructure/amqp/ServerMessage.hpp"

// The pushed messages about other players. The data of each is its decoded body.
namespace reelhaven {

/// A line of chat, the player's own included.
struct ChatMessage final : ServerMessage {
    using ServerMessage::ServerMessage;
};

/// A chat channel and who takes part in it.
struct ChatChannelStatusMessage final : ServerMessage {
    using ServerMessage::ServerMessage;
};

/// Whether related players are online, and where, by player id.
struct CommunityStatusMessage final : ServerMessage {
    using ServerMessage::ServerMessage;
};

/// How other players are related to this one, by player id.
struct CommunityRelationshipMessage final : ServerMessage {
    using ServerMessage::ServerMessage;
};

struct FriendsSummaryMessage final : ServerMessage {
    using ServerMessage::ServerMessage;
};

/// One item of news about the player; `NewsItem` reads it.
struct NewsEventMessage final : ServerMessage {
    using ServerMessage::ServerMessage;
};

}
