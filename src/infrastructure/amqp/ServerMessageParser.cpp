#include "infrastructure/amqp/ServerMessageParser.hpp"

#include "engine/core/Error.hpp"
#include "engine/core/Range.hpp"
#include "infrastructure/availability/CountdownMessage.hpp"
#include "infrastructure/availability/MaintenanceInstant.hpp"
#include "infrastructure/community/CommunityMessages.hpp"
#include "infrastructure/game/Chips.hpp"
#include "infrastructure/game/GameStatusMessages.hpp"
#include "infrastructure/gifting/GiftingPushMessages.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/player/PlayerMessages.hpp"
#include "infrastructure/util/OrvaneJson.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace reelhaven {
namespace {

using engine::Json;
using MessagePtr = ServerMessageParser::MessagePtr;

constexpr OrvaneLogger LOG("ServerMessageParser");

/// What the numbers of the pushed messages may say and still make sense. A number outside its range is damage: the
/// update is refused with engine::OutOfRange, and its item is subscribed afresh and what it keeps fetched again.
/// The whole numbers of a level and of a leaderboard's places and points are not among them: the messages keep those in
/// 32 bits, and every number is read into them as the server's own rules say (see `countOf`). Nor is the id of a trophy
/// leaderboard, which nothing reads.
constexpr struct {
    engine::Range balance;
    engine::Range experience;
    engine::Range instant;
} RANGES{
    .balance = {.field = "balance", .lowest = 0, .highest = MOST_CHIPS},
    // Experience grows with the chips bet, and stays far below what any balance can hold. The experience of the next
    // level may be 0, which leaves the share of it reached without an end.
    .experience = {.field = "experience", .lowest = 0, .highest = MOST_CHIPS},
    .instant = maintenanceInstantRange("countdown"),
};

/// A null is no number here, although it converts to 0: it must not empty a balance or close the game. A number must
/// make sense; what holds none reads as NaN, as the message's own rules say.
double numberOf(const Json& value, const engine::Range& range)
{
    const double number = value.isNone() ? engine::NOT_A_NUMBER : value.number();
    return range.checkedIfNumber(number);
}

/// A whole number of 32 bits, as the server keeps it: the fraction cut and the number wrapped, so a level of -1 is the
/// highest there is, and one left out, null or no number is 0, the level of a player who has not played yet.
std::uint32_t countOf(const Json& value)
{
    return engine::toUint32(value.isNone() ? 0 : value.number());
}

bool isScalar(const Json& value)
{
    return value.isBoolean() || value.isNumber() || value.isText();
}

bool holdsScalars(const Json& body, std::initializer_list<std::string_view> keys)
{
    return std::ranges::all_of(keys, [&body](std::string_view key) { return isScalar(body[key]); });
}

bool holdsObject(const Json& body, std::string_view key)
{
    return body[key].isObject();
}

/// A body keyed by player id, with an object for each player. The readers pass over an entry that is not one, so a
/// body is taken when it is empty or when one of its entries is of the form.
bool isByPlayer(const Json& body, bool (*entry)(const Json&))
{
    return body.isObject() &&
           (body.members().empty() ||
            std::ranges::any_of(body.members(), [entry](const auto& member) { return entry(member.second); }));
}

// The forms of the messages whose bodies are passed on whole: what a body must hold to be that message at all. They
// ask no more than that, so that members a server adds still pass, and a reader of fields checks its own.

bool isChatLine(const Json& body)
{
    return holdsScalars(body, {"playerId", "channelId", "message"});
}

bool isChatChannel(const Json& body)
{
    return isScalar(body["id"]) && body["chatParticipants"].isArray();
}

bool isPresence(const Json& body)
{
    return isByPlayer(body, [](const Json& entry) { return entry.isObject() && isScalar(entry["online"]); });
}

bool isRelationships(const Json& body)
{
    return isByPlayer(body, [](const Json& entry) { return entry.isObject(); });
}

/// The level's news is read from its short description alone.
bool isNews(const Json& body)
{
    return holdsObject(body, "news") || holdsObject(body, "shortDescription");
}

bool isFriendsSummary(const Json& body)
{
    return holdsObject(body, "summary");
}

/// The messages whose bodies tell them apart from any other. A body of a type whose form nobody gives may be any
/// object but one of these: a balance under the type of a shutdown would otherwise close the game.
const std::pair<std::string_view, bool (*)(const Json&)> TELLING_FORMS[]{
    {ServerMessageParser::PLAYER_BALANCE, [](const Json& body) { return body.has("balance"); }},
    {ServerMessageParser::PLAYER_XP, [](const Json& body) { return body.has("level"); }},
    {ServerMessageParser::COUNTDOWN, [](const Json& body) { return body.has("countdown"); }},
    {ServerMessageParser::ERROR, [](const Json& body) { return holdsObject(body, "message"); }},
    {ServerMessageParser::GAME_STATUS, [](const Json& body) { return body.has("changes"); }},
    {ServerMessageParser::GIFTING_PLAYER_COLLECTION_STATUS,
     [](const Json& body) { return body.has("PLAYER_COLLECTION_STATUS"); }},
    {ServerMessageParser::TROPHY_LEADERBOARD_PLAYER_UPDATE,
     [](const Json& body) { return body.has("trophyLeaderboardId"); }},
    {ServerMessageParser::CHAT_MESSAGE, isChatLine},
    {ServerMessageParser::CHAT_CHANNEL_STATUS, isChatChannel},
    {ServerMessageParser::NEWS_EVENT, isNews},
    {ServerMessageParser::FRIENDS_SUMMARY, isFriendsSummary},
    {ServerMessageParser::COMMUNITY_STATUS,
     [](const Json& body) { return !body.members().empty() && isPresence(body); }},
};

bool isOfNoOtherForm(const Json& body)
{
    return (body.isNone() || body.isObject()) &&
           std::ranges::none_of(TELLING_FORMS, [&body](const auto& form) { return form.second(body); });
}

/// The member that tells a reader's message from others, where the message may also leave it out: the body is then
/// this message's unless it has the form of another's.
const Json& telling(const Json& body, std::string_view contentType, std::string_view key)
{
    const Json& value = body[key];
    if (!value.isDefined() && !isOfNoOtherForm(body)) {
        throw engine::Error(fmt::format("A {} update without \"{}\" holds another message's body", contentType, key));
    }
    return value;
}

/// A field may be left out of an update that has not changed it, the type too. Once one with the type is lost, later
/// bodies of another message arrive under this type, so each reader refuses a body that is not of its own message's
/// form, and the item is subscribed afresh instead of being read wrongly for good.
template <typename M, bool (*isOfForm)(const Json&)>
auto holding(std::string_view contentType)
{
    return [contentType](const Json& body) -> MessagePtr {
        if (!isOfForm(body)) {
            throw engine::Error(fmt::format("A {} update does not hold what its message must", contentType));
        }
        return std::make_shared<M>(body);
    };
}

MessagePtr readCountdown(const Json& body)
{
    // A countdown that holds no instant is the server's word that none is set: it clears the one announced, and the
    // status stays as it was.
    return std::make_shared<CountdownMessage>(
        numberOf(telling(body, ServerMessageParser::COUNTDOWN, "countdown"), RANGES.instant));
}

MessagePtr readBalance(const Json& body)
{
    return std::make_shared<PlayerBalanceMessage>(numberOf(body["balance"], RANGES.balance));
}

MessagePtr readXp(const Json& body)
{
    return std::make_shared<PlayerXpMessage>(
        PlayerLevel{.currentLevel = countOf(telling(body, ServerMessageParser::PLAYER_XP, "level")),
                    .currentXp = numberOf(body["points"], RANGES.experience),
                    .nextLevelXp = numberOf(body["toNextLevel"], RANGES.experience),
                    .gameType = body["gameType"].textOr("")});
}

MessagePtr readTrophyUpdate(const Json& body)
{
    auto update = std::make_shared<TrophyLeaderboardPlayerUpdate>();
    // A field left out is NaN or 0, but a body of another message's form is not this one's. Nothing reads the id, so
    // whatever number it is costs no fresh subscription of the player's item.
    const Json& id = telling(body, ServerMessageParser::TROPHY_LEADERBOARD_PLAYER_UPDATE, "trophyLeaderboardId");
    update->trophyLeaderboardId = id.isNone() ? engine::NOT_A_NUMBER : id.number();
    update->previousPosition = countOf(body["previousPosition"]);
    update->newPosition = countOf(body["newPosition"]);
    update->previousPoints = countOf(body["previousPoints"]);
    update->tournamentPoints = countOf(body["tournamentPoints"]);
    update->bonusPoints = countOf(body["bonusPoints"]);
    return update;
}

/// The news of a gift is not read, so a server may put anything in it, but not another message's body, which would
/// come under this type once an update that changed the type was lost.
MessagePtr readGiftReceived(const Json& body)
{
    if (!isOfNoOtherForm(body)) {
        throw engine::Error("A GIFT_RECEIVED update holds another message's body");
    }
    return std::make_shared<GiftReceivedMessage>();
}

MessagePtr readError(const Json& body)
{
    if (!holdsObject(body, "message")) {
        throw engine::Error("An ERROR update has no \"message\" object");
    }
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
    const auto decoded = [&json](std::function<MessagePtr(const Json&)> read) {
        return [&json, read = std::move(read)](const std::string& body) { return read(json.decode(body)); };
    };
    _parsers = {
        {AWARD_MEDAL_EVENT, decoded(holding<AwardMedalEventMessage, isOfNoOtherForm>(AWARD_MEDAL_EVENT))},
        {CHAT_MESSAGE, decoded(holding<ChatMessage, isChatLine>(CHAT_MESSAGE))},
        {CHAT_CHANNEL_STATUS, decoded(holding<ChatChannelStatusMessage, isChatChannel>(CHAT_CHANNEL_STATUS))},
        {COMMUNITY_STATUS, decoded(holding<CommunityStatusMessage, isPresence>(COMMUNITY_STATUS))},
        {COMMUNITY_PLAYER_RELATIONSHIP,
         decoded(holding<CommunityRelationshipMessage, isRelationships>(COMMUNITY_PLAYER_RELATIONSHIP))},
        {COUNTDOWN, decoded(readCountdown)},
        {ERROR, decoded(readError)},
        {FRIENDS_SUMMARY, decoded(holding<FriendsSummaryMessage, isFriendsSummary>(FRIENDS_SUMMARY))},
        {GAME_STATUS, gameStatus(GAME_STATUS)},
        {INITIAL_GAME_STATUS, gameStatus(INITIAL_GAME_STATUS)},
        {NEWS_EVENT, decoded(holding<NewsEventMessage, isNews>(NEWS_EVENT))},
        {OWN_LOCATION_CHANGE, decoded(holding<LocationChangeMessage, isOfNoOtherForm>(OWN_LOCATION_CHANGE))},
        {PLAYER_BALANCE, decoded(readBalance)},
        {PLAYER_XP, decoded(readXp)},
        {SHUTDOWN, decoded(holding<ShutdownMessage, isOfNoOtherForm>(SHUTDOWN))},
        {TABLE_INVITES, decoded(holding<TableInviteMessage, isOfNoOtherForm>(TABLE_INVITES))},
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
