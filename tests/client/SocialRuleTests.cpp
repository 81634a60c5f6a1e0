/*
 * Checks the rules behind the social lists: filtering and paging of players, the wording of names
 * and countdowns, the order and counts of buddies, and the reading of gifts, dialog replies and
 * status words. The paging tests put a `FilteredResultSet` in front of a transformer that records
 * each request and settles it at once, so a result can be read on the next line. The buddy tests
 * apply the same random changes to `PlayerBuddies` and to a slow model, and compare both after
 * each step, because the order depends on the recounts that went before.
 */
#include "games/trellion/social/SocialParts.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/buddy/PlayerBuddies.hpp"
#include "infrastructure/buddy/RelationshipStatusEnum.hpp"
#include "infrastructure/facebook/RequestDialogResponseParser.hpp"
#include "infrastructure/gifting/Gifts.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"
#include "infrastructure/monitoring/MonitorService.hpp"
#include "infrastructure/social/FilteredResultSet.hpp"
#include "infrastructure/social/RegistrationStatusEnum.hpp"
#include "infrastructure/tracking/TrackingService.hpp"
#include "tests/support/LoopTest.hpp"

#include <gmock/gmock.h>

#include <random>

namespace reelhaven {

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Fills the tracking argument that `ManagedPromiseFactory` is built with; events that reach it go
// nowhere.
struct NoTracking : TrackingService {
    void track(const TrackingEvent&) override {}
};

/// Completes every row at once, and remembers whom it was asked for.
struct RecordingTransformer : AsyncArrayTransformer {
    // The request is recorded before the outcome is chosen, so a rejected page appears in `asked`
    // too. A null `failure` means success, and a set one rejects each later call until it is
    // cleared.
    engine::Promise<Rows> transform(const std::vector<ListedPlayer>& players) override
    {
        Rows rows;
        for (const ListedPlayer& player : players) {
            rows.push_back({.playerId = player.playerId});
        }
        asked.push_back(rows);
        return failure ? engine::Promise<Rows>::rejected(failure) : engine::Promise<Rows>::resolved(rows);
    }

    std::vector<Rows> asked;
    engine::ErrorPtr failure;
};

struct ResultSets : testing_support::LoopTest {
    // The callback writes into a local by reference and the list is returned right after, so this
    // works only with a promise that is already settled and calls back at once. A page that
    // settled later would give an empty list here and leave the callback with a dangling
    // reference.
    std::vector<std::string> idsOf(engine::Promise<AsyncArrayTransformer::Rows> page)
    {
        std::vector<std::string> ids;
        page.then(owner, [&](const AsyncArrayTransformer::Rows& rows) {
            for (const GiftableBuddy& row : rows) {
                ids.push_back(row.playerId);
            }
        });
        return ids;
    }

    // Members are initialised in the order of their declaration. `promises` uses the monitor and
    // the tracking, and `players` uses the transformer and `promises`, so `players` has to stay
    // last.
    MonitorService monitor;
    NoTracking tracking;
    ManagedPromiseFactory promises{monitor, tracking};
    RecordingTransformer transformer;
    FilteredResultSet players{
        TransformingResultSetFactory(transformer, promises)
            .create(
                {{"1", "bob"}, {"2", "Alice"}, {"3", std::nullopt}, {"4", "albert"}, {"5", "Malia"}, {"6", "ALF"}})};
};

TEST_F(ResultSets, KeepTheNamesThatBeginWithTheFilterInTheOrderOfTheNames)
{
    struct Case {
        engine::OptionalText filter;
        std::vector<std::string> ids;
    };
    // Sorting ignores case and puts the player without a name first, which gives 3, then albert,
    // ALF, Alice, bob and Malia as 4, 6, 2, 1, 5. The filter `AL` keeps 4, 6 and 2, but not Malia,
    // which contains those letters without beginning with them.
    for (const Case& row : std::initializer_list<Case>{{std::nullopt, {"3", "4", "6", "2", "1", "5"}},
                                                       {"", {"4", "6", "2", "1", "5"}},
                                                       {"AL", {"4", "6", "2"}},
                                                       {"alf", {"6"}},
                                                       {"x", {}}}) {
        players.updateDisplayNameFilter(row.filter);
        EXPECT_EQ(players.visibleItemCount(), row.ids.size()) << row.filter.value_or("none");
        EXPECT_THAT(idsOf(players.getResults(0, 10)), ElementsAreArray(row.ids)) << row.filter.value_or("none");
    }
}

TEST_F(ResultSets, HandOnlyOnePageToTheTransformer)
{
    // With no filter the order is 3, 4, 6, 2, 1, 5, so a page that starts at index 4 finds just
    // the last two players.
    EXPECT_THAT(idsOf(players.getResults(4, 5)), ElementsAre("1", "5"));
    EXPECT_THAT(idsOf(players.getResults(10, 5)), IsEmpty());
    // A page beyond the end still reaches the transformer, with no players. Had that call been
    // skipped, the last recorded request would be the one for 1 and 5.
    EXPECT_THAT(transformer.asked.back(), IsEmpty());

    log.expectError("Unable to access items");
    transformer.failure = std::make_shared<engine::Error>("Unknown status for player with id 4");
    engine::ErrorPtr failure;
    players.getResults(0, 1).onFailure(owner, [&](const engine::ErrorPtr& error) { failure = error; });
    ASSERT_TRUE(failure);
    EXPECT_EQ(codeOf(failure), OrvaneErrorCodes::FILTERED_RESULT_SET_ACCESS_FAILURE);
    // The cause is compared by pointer: the wrapping error has to carry the very object that the
    // transformer rejected with, not a new one with the same text.
    EXPECT_EQ(dynamic_cast<const OrvaneError&>(*failure).cause(), transformer.failure);
}

TEST(SocialTexts, NamesAreCapitalisedAndCut)
{
    // The cases turn on the 17th character. With a letter there, the name is cut after 17
    // characters and gets dots, even if nothing follows; with a space there, or with a shorter
    // name, it is kept whole and ends in a space. Characters are counted, not bytes: the Cyrillic
    // name keeps 9 letters, a space and 7 letters, although each letter takes two bytes in UTF-8.
    for (const auto& [name, shown] :
         {std::pair("jo  ann", "Jo  Ann "), std::pair("abcdefghijklmnop", "Abcdefghijklmnop "),
          std::pair("abcdefghijklmnopq", "Abcdefghijklmnopq..."),
          std::pair("abcdefghijklmnop rst", "Abcdefghijklmnop Rst "),
          std::pair("анастасия щербакова", "Анастасия Щербако..."), std::pair("", " ")}) {
        EXPECT_EQ(formatPlayerName(name), shown);
    }

    // Of a name that is kept whole, no more is read than a row could show.
    std::string endless = "abcdefghijklmnop";
    while (endless.size() < 1'000'000) {
        endless += " rst";
    }
    // The 17th character is a space, so this name of a million characters counts as one kept
    // whole. The 1001 are 1000 characters of the name and the closing space.
    const std::string shown = formatPlayerName(endless);
    EXPECT_THAT(shown, testing::StartsWith("Abcdefghijklmnop Rst Rst "));
    EXPECT_EQ(shown.size(), 1001U);
}

TEST(SocialTexts, CountdownsStopAtZero)
{
    // 3725.9 seconds are 3600 + 120 + 5, with the fraction dropped. Hours do not roll over into
    // days, so 360,000 seconds show three digits.
    EXPECT_EQ(formatCountdown(3725.9), "01:02:05");
    EXPECT_EQ(formatCountdown(360'000), "100:00:00");
    EXPECT_EQ(formatCountdown(-61), "00:00:00");
}

TEST(PlayerBuddies, EachRecountReversesTheRequestsAndThoseAtATable)
{
    PlayerBuddies buddies;
    for (const std::string id : {"A", "B", "C", "D", "E", "F"}) {
        buddies.addBuddy({.playerId = id,
                          .location = id == "B" || id == "E" ? std::optional(PlayerLocation{}) : std::nullopt,
                          .relationshipType = id == "A" || id == "D" ? "INVITATION_RECEIVED" : "FRIEND"});
    }
    // Adding alone does not sort. The recount puts the requests A and D first, then B and E, who
    // are at a table, each group reversed, and leaves C and F in the order they had.
    buddies.updateBuddiesCounts();
    EXPECT_THAT(buddies.buddyIds(), ElementsAre("D", "A", "E", "B", "C", "F"));
    // Updating someone who is no buddy adds nobody but still recounts, so both leading groups are
    // reversed a second time and stand as they were added.
    buddies.updateBuddy({.playerId = "stranger"});
    EXPECT_THAT(buddies.buddyIds(), ElementsAre("A", "D", "B", "E", "C", "F"));
    EXPECT_EQ(buddies.offlineBuddiesCount(), 2);
}

/// The members and the recount as plainly as they can be written: every recount walks every member.
struct PlainBuddies {
    std::vector<std::string> ids;
    std::map<std::string, PlayerDetails> records;

    bool isBuddy(const std::string& id) const { return std::ranges::find(ids, id) != ids.end(); }

    // A pending request outranks a location, so a requester at a table counts as a request and not
    // as online. `ids` is rewritten in the new order, which makes the next recount reverse the
    // first two groups again. Each id in `ids` needs an entry in `records`, or `at` throws.
    std::array<int, 3> recount()
    {
        std::array<std::vector<std::string>, 3> groups;
        for (const std::string& id : ids) {
            const PlayerDetails& buddy = records.at(id);
            groups[buddy.relationshipType == PlayerDetails::INVITATION_RECEIVED ? 0
                   : buddy.location                                             ? 1
                                                                                : 2]
                .push_back(id);
        }
        ids.assign(groups[0].rbegin(), groups[0].rend());
        ids.insert(ids.end(), groups[1].rbegin(), groups[1].rend());
        ids.insert(ids.end(), groups[2].begin(), groups[2].end());
        return {static_cast<int>(groups[0].size()), static_cast<int>(groups[1].size()),
                static_cast<int>(groups[2].size())};
    }
};

/// Every way of changing the members, at random, leaves them in the order and with the counts that walking every member
/// at every recount gives.
TEST(PlayerBuddies, TheOrderAndCountsAreThoseOfARecountThatWalksEveryMember)
{
    // The fixed seed repeats the same run with the same standard library, so the step number in a
    // failure message leads back to the same state.
    std::mt19937 random(42);
    const auto pick = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
    const auto anyRecord = [&](const std::string& id) {
        static const char* const TYPES[]{"INVITATION_RECEIVED", "FRIEND", "INVITATION_SENT"};
        return PlayerDetails{.playerId = id,
                             .location = pick(2) == 0 ? std::optional(PlayerLocation{.id = "7"}) : std::nullopt,
                             .relationshipType = TYPES[pick(3)]};
    };
    PlayerBuddies buddies;
    PlainBuddies plain;
    // The counts of the last recount. Adding, removing and editing in place do not touch them, so
    // the real counts must also stay as they were until something recounts.
    std::array<int, 3> counts{};
    for (int step = 0; step < 5'000; ++step) {
        // With only 60 ids over 5,000 steps, the same id is added, changed and removed many times,
        // which reaches duplicates and updates of strangers.
        const std::string id = std::to_string(pick(60));
        const PlayerDetails record = anyRecord(id);
        switch (pick(6)) {
        case 0:
            // The real class gets duplicates as well, while the model skips them: a second add
            // must leave the stored record and its place alone.
            buddies.addBuddy(record);
            if (!plain.isBuddy(id)) {
                plain.ids.push_back(id);
                plain.records[id] = record;
            }
            break;
        case 1:
            if (plain.isBuddy(id)) {
                buddies.removeBuddy(id);
                std::erase(plain.ids, id);
                plain.records.erase(id);
            }
            break;
        case 2:
        case 3:
            buddies.updateBuddy(record);
            // For an id that is no buddy this leaves a record without an entry in `ids`. The
            // recount never reads it, and a later add overwrites it.
            plain.records[id] = record.over(plain.records[id]);
            counts = plain.recount();
            break;
        case 4:
            if (plain.isBuddy(id)) {
                // The record is edited through the pointer, without any call that announces the
                // change. Order and counts stay as they are for now, but the next recount has to
                // notice the edit.
                buddies.getBuddy(id)->relationshipType = record.relationshipType;
                buddies.getBuddy(id)->location = record.location;
                plain.records[id].relationshipType = record.relationshipType;
                plain.records[id].location = record.location;
            }
            break;
        default:
            buddies.updateBuddiesCounts();
            counts = plain.recount();
        }
        // An assertion that ends the test at the first difference, since each later step would
        // build on it.
        ASSERT_EQ(buddies.buddyIds(), plain.ids) << "step " << step;
        ASSERT_EQ(
            (std::array{buddies.buddyRequestsCount(), buddies.onlineBuddiesCount(), buddies.offlineBuddiesCount()}),
            counts)
            << "step " << step;
    }
}

/// A presence push for every one of many members recounts once for each of them, and each recount costs what changed,
/// not a walk of every member: walking them all would take the test past its time-out many times over.
TEST(PlayerBuddies, APresencePushForManyMembersCostsWhatItNames)
{
    constexpr int CROWD = 20'000;
    PlayerBuddies buddies;
    for (int index = 0; index < CROWD; ++index) {
        buddies.addBuddy({.playerId = std::to_string(index), .relationshipType = PlayerDetails::FRIEND});
    }
    buddies.updateBuddiesCounts();
    for (int index = 0; index < CROWD; ++index) {
        // Each call recounts, so full walks would add up to 20,000 times 20,000, or 400 million
        // visits.
        buddies.updateBuddy({.playerId = std::to_string(index), .location = PlayerLocation{.id = "7"}});
    }
    EXPECT_EQ(buddies.onlineBuddiesCount(), CROWD);
    EXPECT_EQ(buddies.offlineBuddiesCount(), 0);
    EXPECT_EQ(buddies.totalBuddiesCount(), CROWD);
}

TEST(PlayerBuddies, ANewerRecordOfAMemberChangesNothingOfIt)
{
    const std::string endless(100'000, 'x');
    const PlayerLocation table{.id = "7"};
    PlayerBuddies buddies;
    buddies.addBuddy({.playerId = "108", .playerName = endless, .relationshipType = "INVITATION_RECEIVED"});
    buddies.addBuddy({.playerId = "104", .playerName = "Honey", .relationshipType = "FRIEND"});
    buddies.getBuddy("108")->giftable = true;

    // Adding a known id is ignored as a whole: name, location, relationship, the `giftable` flag
    // set above and the first place in the order all survive.
    buddies.addBuddy({.playerId = "108", .playerName = "Ingrid", .location = table, .relationshipType = "FRIEND"});
    EXPECT_THAT(buddies.buddyIds(), ElementsAre("108", "104"));
    const PlayerDetails& ingrid = *buddies.getBuddy("108");
    EXPECT_EQ(ingrid.playerName, endless);
    EXPECT_EQ(ingrid.location, std::nullopt);
    EXPECT_EQ(ingrid.relationshipType, "INVITATION_RECEIVED");
    EXPECT_TRUE(ingrid.giftable);
}

TEST(AppToUserGift, IsReadInTheNewFormWithoutAPromotionId)
{
    // The null `promoId` makes this a gift of the new type, which takes its id from `id`. The
    // expiry goes from seconds to milliseconds, 1800000000 to 1800000000000, and the picture falls
    // back to the logo under the given prefix `c/`.
    const auto gift = AppToUserGift::fromObject(
        engine::Json::parse(R"({"promoId": null, "id": "7", "name": "Hi", "expiryEpochSecond": 1800000000})"), "c/");
    EXPECT_EQ(gift.type, AppToUserGift::GIFT_TYPE_NEW);
    EXPECT_THAT((std::vector{gift.giftId(), gift.title, gift.expiryMillis, gift.avatarUrl}),
                ElementsAre("7", "Hi", "1800000000000", "c/images/top-bar/logo.png"));
}

TEST(RequestDialogResponseParser, TakesOnlyIndexedRecipients)
{
    // A key counts only as `to[`, at least one digit and `]`. `to[]` lacks the digit and `to[1`
    // the closing bracket.
    EXPECT_THAT(RequestDialogResponseParser::extractFacebookUserIds(
                    R"({"to[0]": "a", "request": "b", "to[]": "c", "to[1": "d", "to[12]": "e"})"),
                ElementsAre("a", "e"));
}

TEST(RegistrationStatus, IsReadInAnyCaseAndNothingElseIs)
{
    EXPECT_EQ(valueOf<RegistrationStatusEnum>("registered"), RegistrationStatusEnum::REGISTERED);
    EXPECT_EQ(valueOf<RegistrationStatusEnum>("Not_Registered"), RegistrationStatusEnum::NOT_REGISTERED);
    // The whole text has to match: one trailing space is enough to be refused, and so is a missing
    // text. Both must throw, and a call that returns reaches `ADD_FAILURE`.
    for (const std::optional<std::string_view> text :
         {std::optional<std::string_view>("REGISTERED "), std::optional<std::string_view>(std::nullopt)}) {
        try {
            valueOf<RegistrationStatusEnum>(text);
            ADD_FAILURE() << text.value_or("null");
        } catch (const OrvaneError& error) {
            EXPECT_EQ(error.code(), OrvaneErrorCodes::REGISTRATION_STATUS_UNSUPPORTED);
            EXPECT_THAT(error.message(), testing::StartsWith("Invalid RegistrationStatus \""));
        }
    }
}

TEST(RelationshipStatus, IsReadInAnyCaseAndComparedExactly)
{
    EXPECT_EQ(valueOf<RelationshipStatusEnum>("friend"), RelationshipStatusEnum::FRIEND);
    // Reading a status ignores case but this comparison does not, so the lower-case text that
    // `valueOf` accepts is no match here.
    EXPECT_FALSE(isRelationshipType(RelationshipStatusEnum::FRIEND, "friend"));
    EXPECT_THROW(valueOf<RelationshipStatusEnum>("foe"), OrvaneError);
}

}

}
