#include "engine/core/Range.hpp"
#include "games/trellion/mediators/BuddyService.hpp"
#include "infrastructure/buddies/PlayerRelationshipService.hpp"
#include "infrastructure/community/CommunityMessages.hpp"
#include "infrastructure/gifting/BuddyGiftingStatusService.hpp"
#include "infrastructure/gifting/GiftingPushMessages.hpp"
#include "infrastructure/gifting/Gifts.hpp"
#include "infrastructure/player/PlayerDetails.hpp"

#include <gmock/gmock.h>

#include <functional>

namespace reelhaven {

namespace {

using engine::Json;

/// One number of one reader: a value that it takes, and values that a damaged reply has brought.
struct Field {
    std::string_view field;
    std::function<void(const Json& value)> read;
    Json good;
    std::vector<Json> absurd;
};

void readAppGift(std::string_view field, const Json& value)
{
    Json gift = Json::object({{"id", "welcome"}, {"amount", 2'500}, {"expiryEpochSecond", 1'900'000'000}});
    AppToUserGift::fromObject(gift.set(field, value), "");
}

void readOldAppGift(std::string_view field, const Json& value)
{
    Json gift = Json::object({{"promoId", "welcome"}, {"amount", 10'000}, {"expiry", "1900000000000"}});
    AppToUserGift::fromObject(gift.set(field, value), "");
}

void readPlayerGift(std::string_view field, const Json& value)
{
    Json gift = Json::object({{"giftId", "1"}, {"sender", "108"}, {"expiry", "1900000000000"}});
    Gift::fromObject(gift.set(field, value));
}

void readCollectionStatus(std::string_view field, const Json& value)
{
    GiftingPlayerCollectionStatusMessage{Json::object().set(field, value)};
}

void readPage(std::string_view field, const Json& value)
{
    Json page = Json::object({{"pageSize", 20}, {"pageIndex", 0}, {"pageCount", 1}, {"buddies", Json::array()}});
    PlayerRelationshipService::readPage(page.set(field, value));
}

void readPresence(std::string_view field, const Json& value)
{
    Json presence = Json::object({{"online", true}});
    CommunityStatusMessage{Json::object({{"104", Json::object({{"status", presence.set(field, value)}})}})};
}

/// The same damage as in play: wrapped 32-bit numbers, a number beyond any, a text, and what is below the range.
const std::vector<Json> COUNT_DAMAGE{-1, 2147483648.0, 1e308, "many", 0.5};
const std::vector<Json> CHIPS_DAMAGE{-1, 1e308, "lots"};

using Read = void (*)(std::string_view, const Json&);

Field of(std::string_view field, Read read, Json good, std::vector<Json> absurd)
{
    return {field, [field, read](const Json& value) { read(field, value); }, std::move(good), std::move(absurd)};
}

}

TEST(ReplyRanges, EachReaderRefusesAValueThatMakesNoSenseAndNamesItsField)
{
    const Field fields[]{
        of("amount", readAppGift, 2'500, CHIPS_DAMAGE),
        of("expiryEpochSecond", readAppGift, 1'900'000'000, {-1, 2147483648000.0, 1e308}),
        // An expiry is the server's text, and one that holds a number holds an instant of the next few centuries.
        of("expiry", readOldAppGift, "9000000000000", {"-1", "1e308", "9e15"}),
        of("expiry", readPlayerGift, "9000000000000", {"-1", "1e308", "9e15"}),
        of("collectionsRemainingForCurrentPeriod", readCollectionStatus, 3, COUNT_DAMAGE),
        of("giftsWaitingToBeCollected", readCollectionStatus, 5, COUNT_DAMAGE),
        of("appToUserGiftsWaitingToBeCollected", readCollectionStatus, 2, COUNT_DAMAGE),
        of("pageSize", readPage, 20, COUNT_DAMAGE),
        of("pageIndex", readPage, 3, COUNT_DAMAGE),
        of("pageCount", readPage, 4, COUNT_DAMAGE),
        // A player's numbers have the ranges of every other reader of a balance, a level and a count of buddies.
        of("balanceSnapshot", readPresence, 150'000, {-1, 1e308, "lots", 2e14}),
        of("level", readPresence, 12, {-1, 2147483648.0, 1e308, "many", 0.5, 0, 100'000}),
        of("friends", readPresence, 25, {-1, 2147483648.0, 1e308, "many", 0.5, 10'001}),
        of("pageSize", readPage, 10'000, {10'001}),
    };
    for (const Field& field : fields) {
        EXPECT_NO_THROW(field.read(field.good)) << field.field;
        for (const Json& value : field.absurd) {
            try {
                field.read(value);
                ADD_FAILURE() << field.field << " took " << value.dump();
            } catch (const engine::OutOfRange& damage) {
                EXPECT_EQ(damage.field(), field.field) << value.dump();
            }
        }
    }
}

TEST(ReplyRanges, AListLongerThanAnyScreenShowsIsRefusedWhole)
{
    Json statuses = Json::array();
    for (int index = 0; index <= 10'000; ++index) {
        statuses.push(Json::object({{"playerId", std::to_string(index)}}));
    }
    EXPECT_THROW(BuddyGiftingStatusService::readStatuses(statuses), engine::OutOfRange);
}

TEST(ReplyRanges, ListsOfRandomPlayersTheirTablesAndRejectedAddressesAreRefusedByTheirCounts)
{
    const auto refusedAs = [](const std::function<void()>& read) {
        try {
            read();
        } catch (const engine::OutOfRange& damage) {
            return damage.field();
        }
        return std::string("nothing");
    };
    const auto listOf = [](std::size_t count, const Json& item) {
        Json list = Json::array();
        for (std::size_t index = 0; index < count; ++index) {
            list.push(item);
        }
        return list;
    };
    const Json table = Json::object({{"locationId", "7"}, {"gameType", "SLOTS"}});
    const auto players = [&](std::size_t count, std::size_t tables) {
        Json reply = Json::object();
        for (std::size_t index = 0; index < count; ++index) {
            reply.set(std::to_string(index), Json::object({{"nickname", "Ann"}, {"locations", listOf(tables, table)}}));
        }
        return reply;
    };
    EXPECT_EQ(refusedAs([&] { BuddyService::checkedRandomPlayers(players(1'000, 1)); }), "nothing");
    EXPECT_EQ(refusedAs([&] { BuddyService::checkedRandomPlayers(players(1'001, 1)); }), "players");
    EXPECT_EQ(refusedAs([&] { BuddyService::checkedRandomPlayers(players(2, 101)); }), "locations");
}

TEST(ReplyRanges, ACountThatAPushLeavesOutIsNoneWaiting)
{
    const GiftingPlayerCollectionStatusMessage status(Json::object({{"collectionsRemainingForCurrentPeriod", 2}}));
    EXPECT_EQ(status.collectionsRemainingForCurrentPeriod, 2U);
    EXPECT_EQ(status.giftsWaitingToBeCollected, 0U);
    EXPECT_EQ(status.appToUserGiftsWaitingToBeCollected, 0);
    EXPECT_THROW(GiftingPlayerCollectionStatusMessage{Json()}, engine::Error);
}

}
