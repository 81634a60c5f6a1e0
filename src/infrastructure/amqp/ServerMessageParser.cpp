#include "infrastructure/amqp/ServerMessageParser.hpp"

#include "infrastructure/community/CommunityMessages.hpp"
#include "infrastructure/game/GameStatusMessages.hpp"
#include "infrastructure/gifting/GiftingPushMessages.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/util/OrvaneJson.hpp"

#include <fmt/core.h>

namespace reelhaven {
namespace {

using engine::Json;
using MessagePtr = ServerMessageParser::MessagePtr;

constexpr OrvaneLogger LOG("ServerMessageParser");

template <typename M>
MessagePtr holding(const Json& body)
{
    return std::make_shared<M>(body);
}

MessagePtr readError(const Json& body)
{
    return std::make_shared<ErrorMessage>(body["message"].member("message"));
}

MessagePtr readCollectionStatus(const Json& body)
{
    return std::make_shared<GiftingPlayerCollectionStatusMessage>(body["PLAYER_COLLECTION_STATUS"]);
}

auto gameStatus(std::string_view type)
{
    return [type](const std::string& body) { return std::make_shared<GameStatusMessage>(body, type); };
}

}

ServerMessageParser::ServerMessageParser(OrvaneJson& json)
{
    const auto decoded = [&json](MessagePtr (*read)(const Json&)) {
        return [&json, read](const std::string& body) { return read(json.decode(body)); };
    };
    _parsers = {
        {AWARD_MEDAL_EVENT, decoded(holding<AwardMedalEventMessage>)},
        {CHAT_MESSAGE, decoded(holding<ChatMessage>)},
        {CHAT_CHANNEL_STATUS, decoded(holding<ChatChannelStatusMessage>)},
        {COMMUNITY_STATUS, decoded(holding<CommunityStatusMessage>)},
        {COMMUNITY_PLAYER_RELATIONSHIP, decoded(holding<CommunityRelationshipMessage>)},
        {ERROR, decoded(readError)},
        {FRIENDS_SUMMARY, decoded(holding<FriendsSummaryMessage>)},
        {GAME_STATUS, gameStatus(GAME_STATUS)},
        {INITIAL_GAME_STATUS, gameStatus(INITIAL_GAME_STATUS)},
        {NEWS_EVENT, decoded(holding<NewsEventMessage>)},
        {OWN_LOCATION_CHANGE, decoded(holding<LocationChangeMessage>)},
        {SHUTDOWN, decoded(holding<ShutdownMessage>)},
        {TABLE_INVITES, decoded(holding<TableInviteMessage>)},
        {GIFT_RECEIVED, [](const std::string&) { return std::make_shared<GiftReceivedMessage>(); }},
        {GIFTING_PLAYER_COLLECTION_STATUS, decoded(readCollectionStatus)},
    };
}

MessagePtr ServerMessageParser::parse(const std::string& contentType, const std::string& body) const
{
    LOG.debug(fmt::format("Converting message(type={}, content={})", contentType, body));
    const auto parser = _parsers.find(contentType);
    if (parser == _parsers.end()) {
        LOG.warn(fmt::format("Unsupported type: \"{}\"", contentType));
        return nullptr;
    }
    return parser->second(body);
}

}
