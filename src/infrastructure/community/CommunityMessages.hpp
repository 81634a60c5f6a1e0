#pragma once

#include "infrastructure/amqp/ServerMessage.hpp"
#include "infrastructure/community/Presence.hpp"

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

/// A body keyed by player id, each player's numbers held to their ranges: a number that makes no sense leaves that
/// field of that player as it was, and the rest of the push is taken.
inline engine::Json checkedPlayers(engine::Json body)
{
    if (!body.isObject()) {
        return body;
    }
    engine::Json players = engine::Json::object();
    for (const auto& [id, player] : body.members()) {
        players.set(id, withNumbersInRange(player));
    }
    return players;
}

/// Whether related players are online, and where, by player id.
struct CommunityStatusMessage final : ServerMessage {
    explicit CommunityStatusMessage(engine::Json body = {})
        : ServerMessage(checkedPlayers(std::move(body)))
    {
    }
};

/// How other players are related to this one, by player id.
struct CommunityRelationshipMessage final : ServerMessage {
    explicit CommunityRelationshipMessage(engine::Json body = {})
        : ServerMessage(checkedPlayers(std::move(body)))
    {
    }
};

struct FriendsSummaryMessage final : ServerMessage {
    using ServerMessage::ServerMessage;
};

/// One item of news about the player; `NewsItem` reads it.
struct NewsEventMessage final : ServerMessage {
    using ServerMessage::ServerMessage;
};

}
