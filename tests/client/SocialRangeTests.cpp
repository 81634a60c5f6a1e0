/*
 * Pins down which numbers in social replies and pushes are taken, which are altered and which are
 * refused. Small helpers build a record or a message around one value, run it through the real
 * reader and return the result as text, and a table compares that text with the expected one.
 * Player records pass through withNumbersInRange before they are read, while pushes go through one
 * shared parser or straight into a message. The last two tests show how far damage spreads: a bad
 * number in a player's record is marked on its own, but a bad amount refuses the whole gift.
 */
#include "engine/core/Numbers.hpp"
#include "infrastructure/amqp/ServerMessageParser.hpp"
#include "infrastructure/buddies/PlayerRelationshipService.hpp"
#include "infrastructure/community/CommunityMessages.hpp"
#include "infrastructure/gifting/BuddyGiftingStatusService.hpp"
#include "infrastructure/gifting/GiftingPushMessages.hpp"
#include "infrastructure/gifting/Gifts.hpp"
#include "infrastructure/player/PlayerDetails.hpp"
#include "infrastructure/player/PlayerMessages.hpp"
#include "infrastructure/util/OrvaneJson.hpp"

#include <gmock/gmock.h>

#include <functional>

namespace reelhaven {

namespace {

using engine::Json;

// Plain JSON in both directions, so a body in the table reaches the parser just as it is written
// there.
struct PlainJson final : OrvaneJson {
    Json decode(std::string_view text) const override { return Json::parse(text); }
    std::string encode(const Json& value) const override { return value.dump(); }
};

/// One value that the game's own rules name for a field, what it means, and what the reader makes of it.
struct Row {
    std::string_view meaning;
    std::function<std::string()> read;
    // Kept as text so that results of different types share one table, and so that NaN, which
    // equals nothing as a number, can be compared.
    std::string taken;
};

std::string text(double number)
{
    // Gives "NaN" and "Infinity" for values that are not finite, and an exponent for very large
    // ones, such as "-1e+303".
    return engine::numberToText(number);
}

/// A record of the player details reply, or of a buddy push, with the one member given.
PlayerDetails playerWith(std::string_view field, const Json& value)
{
    Json record = Json::object({{"nickname", "Ann"}});
    // An undefined value leaves the member out of the record altogether, which is how the rows for
    // fields left out are made.
    if (value.isDefined()) {
        record.set(field, value);
    }
    // The range check comes before the reader, so fromObject sees numbers that have already been
    // checked.
    return *PlayerDetails::fromObject("104", withNumbersInRange(record));
}

std::string levelOf(const Json& value)
{
    return std::to_string(playerWith("level", value).playerLevel);
}

std::string balanceOf(const Json& value)
{
    return text(playerWith("balanceSnapshot", value).balance);
}

/// The stores take the count of buddies from the reply's record, and a count left out reads as 0.
std::string buddiesOf(const Json& value)
{
    Json record = Json::object();
    if (value.isDefined()) {
        record.set("friends", value);
    }
    // The conversion to 32 bits turns a missing number into 0, so no separate test for the member
    // is needed.
    return std::to_string(engine::toInt32(withNumbersInRange(record)["friends"].number()));
}

/// The level that a buddy's presence push carries in its status.
std::string pushedPresenceLevelOf(const Json& value)
{
    const CommunityStatusMessage message(
        Json::object({{"104", Json::object({{"online", true}, {"status", Json::object({{"level", value}})}})}}));
    // Dumped as JSON rather than read as a number, so a level of 0 that was dropped or turned into
    // a text would show.
    return message.data["104"]["status"]["level"].dump();
}

const ServerMessageParser& parser()
{
    // The parser is built from this object, so it has to come first; both are static and serve all
    // calls.
    static PlainJson json;
    static const ServerMessageParser parser(json);
    return parser;
}

std::shared_ptr<const PlayerXpMessage> xp(const std::string& body)
{
    // The cast gives null if the parser makes another kind of message of the body, so callers pass
    // bodies that read as experience.
    return std::dynamic_pointer_cast<const PlayerXpMessage>(parser().parse("PLAYER_XP", body));
}

std::string pushedLevelOf(const std::string& body)
{
    // The level is unsigned: -1 wraps round to 4294967295, which is 2^32 - 1, and 2.7 is cut to 2.
    return std::to_string(xp(body)->level->currentLevel);
}

std::string collectionStatus(const std::string& counts)
{
    // The parser expects the counts one level down, under PLAYER_COLLECTION_STATUS, so the helper
    // adds that wrapper and a row gives the inner object alone.
    const auto status = std::dynamic_pointer_cast<const GiftingPlayerCollectionStatusMessage>(
        parser().parse("GIFTING_PLAYER_COLLECTION_STATUS", R"({"PLAYER_COLLECTION_STATUS":)" + counts + "}"));
    // The order is collections left, gifts waiting, gifts from the game, so "5 7 2" means 5 left
    // and 7 waiting, 2 of them from the game.
    return std::to_string(status->collectionsRemainingForCurrentPeriod) + " " +
           std::to_string(status->giftsWaitingToBeCollected) + " " +
           std::to_string(status->appToUserGiftsWaitingToBeCollected);
}

std::string trophyPositionOf(const std::string& body)
{
    const auto update = std::dynamic_pointer_cast<const TrophyLeaderboardPlayerUpdate>(
        parser().parse("TROPHY_LEADERBOARD_PLAYER_UPDATE", body));
    // Wraps like the pushed level, so a position of -1 also reads as 4294967295.
    return std::to_string(update->newPosition);
}

std::string newExpiryOf(const Json& seconds)
{
    // The gift has a valid id and amount, so the expiry decides the outcome.
    Json gift = Json::object({{"id", "welcome"}, {"amount", 2'500}});
    if (seconds.isDefined()) {
        gift.set("expiryEpochSecond", seconds);
    }
    // The reply counts in seconds and the result is text in milliseconds: 1900000000 becomes
    // "1900000000000", and a missing expiry becomes "NaN".
    return AppToUserGift::fromObject(gift, "").expiryMillis;
}

std::string playerGiftExpiryOf(const std::string& expiry)
{
    // A player's gift brings its expiry as text, already in milliseconds. It is not rewritten, so
    // "-1e300" keeps its spelling where a gift from the game would show a newly formatted number.
    return Gift::fromObject(Json::object({{"giftId", "1"}, {"sender", "108"}, {"expiry", expiry}})).expiryMillis;
}

Json listOf(std::size_t count, const std::function<Json(std::size_t)>& item)
{
    Json list = Json::array();
    for (std::size_t index = 0; index < count; ++index) {
        // The index is handed to the item function so that entries can differ, for example by
        // player id.
        list.push(item(index));
    }
    return list;
}

std::string pageOf(const Json& page)
{
    const Page<Buddy> read = PlayerRelationshipService::readPage(page);
    // The first three numbers are what the page claims, the fourth is how many buddies were really
    // read. They need not agree: a page of size 20 without a list of buddies gives "20 0 4 0".
    return std::to_string(read.pageSize) + " " + std::to_string(read.pageIndex) + " " + std::to_string(read.pageCount) +
           " " + std::to_string(read.items.size());
}

}

TEST(SocialRanges, EveryValueThatTheGameNamesForAFieldIsTakenAsTheGameSays)
{
    const Row rows[]{
        // A player's record, from the details reply and the buddy pushes.
        {"a level left out reads as 0", [] { return levelOf(Json()); }, "0"},
        {"a level of 0 is a player who has not played yet", [] { return levelOf(0); }, "0"},
        {"level 1 is where play starts", [] { return levelOf(1); }, "1"},
        {"level 5 is the last of the beginners", [] { return levelOf(5); }, "5"},
        {"level 6 is the first of the rookies", [] { return levelOf(6); }, "6"},
        {"level 12 is the first of royalty", [] { return levelOf(12); }, "12"},
        {"level 23 is the last of royalty in the lobby", [] { return levelOf(23); }, "23"},
        {"level 24 is a millionaire in the lobby", [] { return levelOf(24); }, "24"},
        {"level 25 is royalty at a table", [] { return levelOf(25); }, "25"},
        {"level 26 is a millionaire at a table", [] { return levelOf(26); }, "26"},
        {"a level that is a text of no number reads as 0", [] { return levelOf("many"); }, "0"},
        {"a level of 0 in a buddy's pushed presence is kept", [] { return pushedPresenceLevelOf(0); }, "0"},
        {"a balance left out is no number", [] { return balanceOf(Json()); }, "NaN"},
        {"a balance of 0 is an empty purse", [] { return balanceOf(0); }, "0"},
        {"a balance of 999 has no thousands", [] { return balanceOf(999); }, "999"},
        {"a balance of 1000 has one", [] { return balanceOf(1'000); }, "1000"},
        {"a balance of 2500.75 keeps its fraction until it is shown", [] { return balanceOf(2'500.75); }, "2500.75"},
        {"a balance of 123456 is shown in thousands", [] { return balanceOf(123'456); }, "123456"},
        {"a balance in millions is shown in millions", [] { return balanceOf(4'560'000); }, "4560000"},
        {"a count of buddies left out reads as 0", [] { return buddiesOf(Json()); }, "0"},
        {"a player with no buddies", [] { return buddiesOf(0); }, "0"},
        {"a player with thousands of buddies", [] { return buddiesOf(5'000); }, "5000"},

        // The pushed level, which the server keeps in 32 bits without a sign.
        {"a pushed level of -1 is the highest that 32 bits hold", [] { return pushedLevelOf(R"({"level":-1})"); },
         "4294967295"},
        {"a pushed level left out is 0", [] { return pushedLevelOf(R"({"points":0,"toNextLevel":100})"); }, "0"},
        {"a pushed level of 0 is a player who has not played yet", [] { return pushedLevelOf(R"({"level":0})"); }, "0"},
        {"a pushed level of 2.7 is level 2", [] { return pushedLevelOf(R"({"level":2.7})"); }, "2"},
        {"a pushed level that is no number is 0", [] { return pushedLevelOf(R"({"level":"x"})"); }, "0"},
        {"level 1 with no experience is a new player",
         [] { return std::string(xp(R"({"level":1,"points":0,"toNextLevel":100})")->playerStatus()); },
         "newGamePlayer"},
        {"250 points of 1000 are a quarter of the way",
         [] {
             // 250 / 1000 * 100 gives 25. With 0 points to the next level the same division gives
             // Infinity, which the following row expects to come through unchanged.
             return text(xp(R"({"level":2,"points":250,"toNextLevel":1000})")->level->nextLevelPercentageComplete());
         },
         "25"},
        {"a next level at 0 points leaves the share without an end",
         [] { return text(xp(R"({"level":2,"points":250,"toNextLevel":0})")->level->nextLevelPercentageComplete()); },
         "Infinity"},
        {"a pushed balance written as the text 1500 is 1500",
         [] {
             // The balance is quoted in the body, so this covers a number that arrives as text.
             return text(std::dynamic_pointer_cast<const PlayerBalanceMessage>(
                             parser().parse("PLAYER_BALANCE", R"({"balance":"1500"})"))
                             ->balance);
         },
         "1500"},
        {"a leaderboard's position of -1 is the highest that 32 bits hold",
         [] { return trophyPositionOf(R"({"trophyLeaderboardId":1,"newPosition":-1})"); }, "4294967295"},
        {"a leaderboard's position left out is 0", [] { return trophyPositionOf(R"({"trophyLeaderboardId":1})"); },
         "0"},

        // The collection status of the gifts.
        {"7 gifts waiting, 2 from the game and 5 collections left",
         [] {
             return collectionStatus(
                 R"({"collectionsRemainingForCurrentPeriod":5,"giftsWaitingToBeCollected":7,"appToUserGiftsWaitingToBeCollected":2})");
         },
         "5 7 2"},
        {"a week of gifts from thousands of buddies waits",
         [] {
             // The count of the game's gifts is left out here and reads as 0, without disturbing
             // the other two.
             return collectionStatus(R"({"collectionsRemainingForCurrentPeriod":50,"giftsWaitingToBeCollected":5000})");
         },
         "50 5000 0"},
        {"502 gifts wait", [] { return collectionStatus(R"({"giftsWaitingToBeCollected":502})"); }, "0 502 0"},
        {"a count with a fraction has it cut",
         [] { return collectionStatus(R"({"collectionsRemainingForCurrentPeriod":2.7})"); }, "2 0 0"},
        {"the game's gifts are counted with a sign in 32 bits",
         [] { return collectionStatus(R"({"appToUserGiftsWaitingToBeCollected":-1})"); }, "0 0 -1"},
        {"a count that holds no number is 0",
         [] { return collectionStatus(R"({"giftsWaitingToBeCollected":"many"})"); }, "0 0 0"},

        // The gifts themselves.
        {"a gift from the game expires at its second, written in milliseconds",
         [] { return newExpiryOf(1'900'000'000); }, "1900000000000"},
        {"a gift from the game without an expiry never expires", [] { return newExpiryOf(Json()); }, "NaN"},
        {"a gift from the game that expired long ago is kept, to be left out as expired",
         [] { return newExpiryOf(-1); }, "-1000"},
        {"a gift from the game that expired in any past has expired", [] { return newExpiryOf(-1e300); }, "-1e+303"},
        {"a gift from a player keeps its expiry as the server wrote it",
         [] { return playerGiftExpiryOf("1900000000000"); }, "1900000000000"},
        {"a gift from a player that expired long ago is kept, to be left out as expired",
         [] { return playerGiftExpiryOf("-1"); }, "-1"},
        {"a gift from a player that expired in any past has expired", [] { return playerGiftExpiryOf("-1e300"); },
         "-1e300"},
        {"a gift from a player whose expiry holds no number never expires", [] { return playerGiftExpiryOf("soon"); },
         "soon"},
        {"the gifting status of thousands of senders is read",
         [] {
             return std::to_string(BuddyGiftingStatusService::readStatuses(listOf(5'000, [](std::size_t index) {
                                       // Each sender has an id of its own, so the size would still
                                       // be 5000 if equal ids were merged.
                                       return Json::object({{"playerId", std::to_string(index)}});
                                   })).size());
         },
         "5000"},

        // A page of buddy names.
        {"a page of 20 buddies, the first of 4",
         [] {
             return pageOf(Json::object({{"pageSize", 20}, {"pageIndex", 0}, {"pageCount", 4}}));
         },
         "20 0 4 0"},
        {"one page of thousands of buddies",
         [] {
             // Here the list is as long as the page claims, so the first and last numbers have to
             // match.
             return pageOf(Json::object({{"pageSize", 5'000},
                                         {"pageIndex", 0},
                                         {"pageCount", 1},
                                         {"buddies", listOf(5'000, [](std::size_t index) {
                                              return Json::object({{"playerId", std::to_string(index)}});
                                          })}}));
         },
         "5000 0 1 5000"},
    };
    for (const Row& row : rows) {
        // A mismatch does not stop the loop, and the row's meaning tells which value was read
        // differently.
        EXPECT_EQ(row.read(), row.taken) << row.meaning;
    }
}

TEST(SocialRanges, DamageToOneNumberOfOnePlayerCostsThatNumberAlone)
{
    // Each player has one number out of range: a level of -1 for the first and half a friend for
    // the second. The same -1 in an experience push wraps instead of being marked.
    const Json reply = Json::array({
        Json::object(
            {{"playerId", "104"}, {"nickname", "Ann"}, {"level", -1}, {"friends", 3}, {"balanceSnapshot", 50}}),
        Json::object({{"playerId", "108"}, {"nickname", "Bo"}, {"level", 0}, {"friends", 0.5}}),
    });
    std::vector<Json> players;
    for (const Json& player : reply.items()) {
        players.push_back(withNumbersInRange(player));
    }
    // The damaged member is marked in place, and its neighbours keep their values.
    EXPECT_TRUE(isDamaged(players[0]["level"]));
    EXPECT_EQ(players[0]["friends"].number(), 3);
    EXPECT_EQ(players[0]["balanceSnapshot"].number(), 50);
    // 0 is within the range of a level, so it must not be taken for damage.
    EXPECT_EQ(players[1]["level"].number(), 0);
    EXPECT_TRUE(isDamaged(players[1]["friends"]));
    EXPECT_EQ(players[1]["nickname"].text(), "Bo");

    // The same in a push, down to the presence inside a record.
    const CommunityRelationshipMessage pushed(Json::object(
        {{"104", Json::object({{"nickname", "Ann"}, {"status", Json::object({{"balanceSnapshot", 1e308}})}})},
         {"108", Json::object({{"nickname", "Bo"}, {"level", 7}})}}));
    // The balance sits inside the status, so the check has to go below the top level of a record.
    // The other player's level stays readable.
    EXPECT_TRUE(isDamaged(pushed.data["104"]["status"]["balanceSnapshot"]));
    EXPECT_EQ(pushed.data["108"]["level"].number(), 7);
}

TEST(SocialRanges, AGiftWhoseWorthMakesNoSenseIsRefusedAlone)
{
    // A gift without a sensible amount cannot be read at all, so the reader throws instead of
    // marking the number.
    EXPECT_THROW(AppToUserGift::fromObject(Json::object({{"id", "a"}, {"amount", -1}}), ""), engine::OutOfRange);
    // 1e308 seconds times 1000 is more than a double can hold, and the expiry becomes "NaN", the
    // same as one left out. The amount is fine, so the gift itself is kept.
    EXPECT_EQ(newExpiryOf(1e308), "NaN");
    // An absurd future is the exception to keeping the server's text: "-1e300" stays as written,
    // but this becomes "NaN".
    EXPECT_EQ(playerGiftExpiryOf("1e308"), "NaN");
}

}
