#include "infrastructure/amqp/ServerMessageParser.hpp"

#include "infrastructure/availability/CountdownMessage.hpp"
#include "infrastructure/community/CommunityMessages.hpp"
#include "infrastructure/game/GameStatusMessages.hpp"
#include "infrastructure/gifting/GiftingPushMessages.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/player/PlayerMessages.hpp"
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

/// A null is no number here, although it converts to 0: it must not empty a balance or close the game.
double numberOf(const Json& value)
{
    return value.isNone() ? engine::NOT_A_NUMBER : value.number();
}

std::uint32_t countOf(const Json& value)
{
    return engine::toUint32(value.number());
}

MessagePtr readCountdown(const Json& body)
{
    return std::make_shared<CountdownMessage>(numberOf(body.member("countdown")));
}

MessagePtr readBalance(const Json& body)
{
    return std::make_shared<PlayerBalanceMessage>(numberOf(body["balance"]));
}

MessagePtr readXp(const Json& body)
{
    return std::make_shared<PlayerXpMessage>(PlayerLevel{.currentLevel = countOf(body.member("level")),
                                                         .currentXp = numberOf(body["points"]),
                                                         .nextLevelXp = numberOf(body["toNextLevel"]),
                                                         .gameType = body["gameType"].textOr("")});
}

MessagePtr readTrophyUpdate(const Json& body)
{
    auto update = std::make_shared<TrophyLeaderboardPlayerUpdate>();
    update->trophyLeaderboardId = numberOf(body.member("trophyLeaderboardId"));
    update->previousPosition = countOf(body["previousPosition"]);
    update->newPosition = countOf(body["newPosition"]);
    update->previousPoints = countOf(body["previousPoints"]);
    update->tournamentPoints = countOf(body["tournamentPoints"]);
    update->bonusPoints = countOf(body["bonusPoints"]);
    return update;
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
        {COUNTDOWN, decoded(readCountdown)},
        {ERROR, decoded(readError)},
        {FRIENDS_SUMMARY, decoded(holding<FriendsSummaryMessage>)},
        {GAME_STATUS, gameStatus(GAME_STATUS)},
        {INITIAL_GAME_STATUS, gameStatus(INITIAL_GAME_STATUS)},
        {NEWS_EVENT, decoded(holding<NewsEventMessage>)},
        {OWN_LOCATION_CHANGE, decoded(holding<LocationChangeMessage>)},
        {PLAYER_BALANCE, decoded(readBalance)},
        {PLAYER_XP, decoded(readXp)},
        {SHUTDOWN, decoded(holding<ShutdownMessage>)},
        {TABLE_INVITES, decoded(holding<TableInviteMessage>)},
        {GIFT_RECEIVED, [](const std::string&) { return std::make_shared<GiftReceivedMessage>(); }},
        {GIFTING_PLAYER_COLLECTION_STATUS, decoded(readCollectionStatus)},
        {TROPHY_LEADERBOARD_PLAYER_UPDATE, decoded(readTrophyUpdate)},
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
