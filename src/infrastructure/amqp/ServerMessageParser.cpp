#include "infrastructure/amqp/ServerMessageParser.hpp"

#include "engine/core/Error.hpp"
#include "infrastructure/availability/CountdownMessage.hpp"
#include "infrastructure/community/CommunityMessages.hpp"
#include "infrastructure/game/GameStatusMessages.hpp"
#include "infrastructure/gifting/GiftingPushMessages.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/player/PlayerMessages.hpp"
#include "infrastructure/util/OrvaneJson.hpp"

#include <fmt/core.h>

#include <cmath>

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

/// A field may be left out of an update that has not changed it, the type too. Once one with the type is lost, later
/// bodies of another message arrive under this type, so each reader refuses a body that lacks what makes its own
/// message, and the item is subscribed afresh instead of being read wrongly for good.
const Json& ownMember(const Json& body, std::string_view contentType, std::string_view key)
{
    const Json& value = body.member(key);
    if (!value.isDefined()) {
        throw engine::Error(fmt::format("A {} update has no \"{}\"", contentType, key));
    }
    return value;
}

MessagePtr readCountdown(const Json& body)
{
    // A countdown without its instant would clear the maintenance that the server has announced.
    const double instant = numberOf(ownMember(body, ServerMessageParser::COUNTDOWN, "countdown"));
    if (std::isnan(instant)) {
        throw engine::Error("A COUNTDOWN update has no instant");
    }
    return std::make_shared<CountdownMessage>(instant);
}

MessagePtr readBalance(const Json& body)
{
    return std::make_shared<PlayerBalanceMessage>(numberOf(body["balance"]));
}

MessagePtr readXp(const Json& body)
{
    return std::make_shared<PlayerXpMessage>(
        PlayerLevel{.currentLevel = countOf(ownMember(body, ServerMessageParser::PLAYER_XP, "level")),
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

/// The news of a gift carries nothing, so a body with anything in it is another message's under a type that was kept.
MessagePtr readGiftReceived(const Json& body)
{
    if (!body.isNone() && !(body.isObject() && body.members().empty())) {
        throw engine::Error("A GIFT_RECEIVED update carries a body");
    }
    return std::make_shared<GiftReceivedMessage>();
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
        {GIFT_RECEIVED,
         [&json](const std::string& body) {
             return body.empty() ? std::make_shared<GiftReceivedMessage>() : readGiftReceived(json.decode(body));
         }},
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
