#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/amqp/ServerMessage.hpp"

#include <functional>
#include <map>

namespace reelhaven {

class OrvaneJson;

/// Turns the content type and the body of a pushed update into its message.
class ServerMessageParser final : public engine::Service {
public:
    static constexpr std::string_view AWARD_MEDAL_EVENT = "AWARD_MEDAL_EVENT";
    static constexpr std::string_view CHAT_MESSAGE = "CHAT_MESSAGE";
    static constexpr std::string_view CHAT_CHANNEL_STATUS = "CHAT_CHANNEL_STATUS";
    static constexpr std::string_view COMMUNITY_STATUS = "PLAYER_STATUS";
    static constexpr std::string_view COMMUNITY_PLAYER_RELATIONSHIP = "PLAYER_RELATIONSHIP";
    static constexpr std::string_view COUNTDOWN = "COUNTDOWN";
    static constexpr std::string_view ERROR = "ERROR";
    static constexpr std::string_view FRIENDS_SUMMARY = "FRIENDS_SUMMARY";
    static constexpr std::string_view GAME_STATUS = "GAME_STATUS";
    static constexpr std::string_view INITIAL_GAME_STATUS = "INITIAL_GAME_STATUS";
    static constexpr std::string_view NEWS_EVENT = "NEWS_EVENT";
    static constexpr std::string_view OWN_LOCATION_CHANGE = "OWN_LOCATION_CHANGE";
    static constexpr std::string_view PLAYER_BALANCE = "PLAYER_BALANCE";
    static constexpr std::string_view PLAYER_XP = "PLAYER_XP";
    static constexpr std::string_view SHUTDOWN = "SHUTDOWN";
    static constexpr std::string_view TABLE_INVITES = "TABLE_INVITES";
    static constexpr std::string_view GIFT_RECEIVED = "GIFT_RECEIVED";
    static constexpr std::string_view GIFTING_PLAYER_COLLECTION_STATUS = "GIFTING_PLAYER_COLLECTION_STATUS";
    static constexpr std::string_view TROPHY_LEADERBOARD_PLAYER_UPDATE = "TROPHY_LEADERBOARD_PLAYER_UPDATE";

    /// A content type of the server that this client does not read.
    static constexpr std::string_view MESSAGE = "MESSAGE";

    using MessagePtr = std::shared_ptr<const ServerMessage>;

    explicit ServerMessageParser(OrvaneJson& json);

    /// Null for an unsupported type. Throws an Error for a body that does not make its type's message.
    MessagePtr parse(const std::string& contentType, const std::string& body) const;

private:
    std::map<std::string_view, std::function<MessagePtr(const std::string& body)>> _parsers;
};

}
