#include "games/trellion/mediators/BuddyService.hpp"
#include "infrastructure/availability/MaintenanceService.hpp"
#include "infrastructure/buddy/BuddyRelationshipService.hpp"
#include "infrastructure/communication/ConnectionMessages.hpp"
#include "infrastructure/communication/RoutingKey.hpp"
#include "infrastructure/community/CommunityService.hpp"
#include "infrastructure/login/LoginMessages.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"
#include "sandbox/server/players/Level.hpp"
#include "sandbox/server/social/Gifting.hpp"
#include "sandbox/server/tables/Tables.hpp"
#include "tests/support/scenario/TableScenario.hpp"

#include <gmock/gmock.h>

namespace reelhaven {

namespace {

using engine::Json;
using namespace testing;

/// A web reply or a social push that is well formed but holds a number that makes no sense, then good data again. Each
/// ends with the player spinning by touch and seeing the server's balance.
class DamagedReplyScenario : public testing_support::TableScenario {
protected:
    void startInLobby()
    {
        game.start();
        game.advanceUntil([this] { return game.canTap("gift/tab") && !game.shows("iris"); });
        game.advance(2s);
    }

    void openGifts()
    {
        game.tap("gift/tab");
        game.advance(0.5s);
    }

    /// The next answers from this path, as many as `replies`, have the member set to the value in every object that
    /// has it, at any depth. The lines of the push streams go through `_lines`, if it is set. Both apply to what is
    /// asked for from now on, and the answers are damaged only while `_armed`.
    void damageNext(std::string path, std::string member, Json value, int replies = 1)
    {
        _replies = replies;
        server.setAnswerFilter([this, path = std::move(path), member = std::move(member),
                                value = std::move(value)](const sandbox::Request& request, std::string bytes) {
            if (_lines && engine::contains(request.path(), "lightstreamer/")) {
                std::vector<std::string> lines = engine::split(bytes, "\r\n");
                std::ranges::for_each(lines, _lines);
                return engine::join(lines, "\r\n");
            }
            if (!_armed || _replies == 0 || !engine::contains(request.target, path)) {
                return bytes;
            }
            _damaged = true;
            --_replies;
            return withMember(Json::parse(bytes), member, value).dump();
        });
    }

    static Json withMember(Json json, const std::string& member, const Json& value)
    {
        if (json.isObject()) {
            Json changed = Json::object();
            for (const auto& [key, item] : json.members()) {
                changed.set(key, key == member ? value : withMember(item, member, value));
            }
            return changed;
        }
        if (json.isArray()) {
            Json changed = Json::array();
            for (const Json& item : json.items()) {
                changed.push(withMember(item, member, value));
            }
            return changed;
        }
        return json;
    }

    /// Spoils the next line of the push streams that holds all of these.
    void loseNextUpdateWith(std::vector<std::string> words)
    {
        // Shared, since each stream answer is given a copy of `_lines`.
        _lines = [words = std::make_shared<std::vector<std::string>>(std::move(words))](std::string& line) {
            if (!words->empty() && line.starts_with("U,") &&
                std::ranges::all_of(*words,
                                    [&line](const std::string& word) { return engine::contains(line, word); })) {
                line += "|x";
                words->clear();
            }
        };
    }

    bool _armed = true;
    bool _damaged = false;
    int _replies = 0;
    std::function<void(std::string& line)> _lines;
};

TEST_F(DamagedReplyScenario, ATimedBonusOfWeeksIsAskedForAgainAndCollected)
{
    log.allowErrors("bonus status");
    damageNext("bonus/status", "milliesToNextBonus", 14 * 24 * 3600 * 1000.0);
    startInLobby();
    openGifts();
    ASSERT_TRUE(_damaged);
    EXPECT_TRUE(log.contains("milliesToNextBonus"));

    game.advance(31s);
    EXPECT_EQ(game.text("gift_bonus_gift_id/label"), "Collect");
    game.tap("gift_bonus_gift_id/collect");
    game.advance(2s);
    EXPECT_THAT(game.text("gift_bonus_gift_id/label"), StartsWith("Collect in 00:14:"));
    EXPECT_EQ(game.number("balance_component"), std::floor(server.player().balance));

    sitDown();
    expectToFollowTheServer();
}

/// The collect's answer gives a countdown of weeks, which is not known although the server has paid. The bonus status
/// and the balance are asked for at once, and the row counts down and the chips show as the server says.
TEST_F(DamagedReplyScenario, ATimedBonusCollectedWithACountdownOfWeeksShowsTheServersCountdownAndBalance)
{
    log.allowErrors("bonus status");
    damageNext("bonus/collect", "milliesToNextBonus", 14 * 24 * 3600 * 1000.0);
    startInLobby();
    openGifts();
    const double balance = server.player().balance;
    game.tap("gift_bonus_gift_id/collect");
    game.advance(2s);
    ASSERT_TRUE(_damaged);
    EXPECT_TRUE(log.contains("milliesToNextBonus"));
    EXPECT_GT(server.player().balance, balance);
    EXPECT_THAT(game.text("gift_bonus_gift_id/label"), StartsWith("Collect in 00:14:"));
    EXPECT_EQ(game.number("balance_component"), std::floor(server.player().balance));

    // Once the row stops waiting, the server's countdown still holds its button.
    game.advance(20s);
    game.tap("gift_bonus_gift_id/collect");
    game.advance(2s);
    EXPECT_THAT(game.text("gift_bonus_gift_id/label"), StartsWith("Collect in 00:14:"));
    EXPECT_EQ(server.count("bonus/collect"), 1);
    sitDown();
    expectToFollowTheServer();
}

/// The gifting API's answer holds a game gift of fewer than no chips. That gift is passed over and the others are
/// listed, and the next list, which the news of a gift brings, holds it again.
TEST_F(DamagedReplyScenario, AGameGiftBelowZeroIsPassedOverAndTheNextListHoldsIt)
{
    damageNext("v1/app-gifts", "amount", -1);
    startInLobby();
    openGifts();
    ASSERT_TRUE(_damaged);
    EXPECT_TRUE(log.contains("amount"));
    EXPECT_FALSE(game.canTap("gift_lucky-start/collect"));
    EXPECT_TRUE(game.canTap("gift_welcome/collect"));

    server.module<sandbox::Gifting>().deliver(
        *std::ranges::find(server.players().all(), "Ingrid", &sandbox::Player::name), server.player());
    game.advance(2s);
    ASSERT_TRUE(game.canTap("gift_lucky-start/collect"));
    const double balance = server.player().balance;
    game.tap("gift_lucky-start/collect");
    game.advance(2s);
    EXPECT_EQ(server.player().balance, balance + 2'500);
    EXPECT_EQ(game.number("balance_component"), std::floor(server.player().balance));

    sitDown();
    expectToFollowTheServer();
}

/// The gifting API's answer to the list that the news of a gift brings gives a game gift an expiry beyond any clock.
/// That gift is listed as one that never expires, and the new gift with it.
TEST_F(DamagedReplyScenario, AGameGiftThatExpiresBeyondAnyClockIsListedWithTheNewGift)
{
    _armed = false;
    damageNext("v1/app-gifts", "expiryEpochSecond", 1e308);
    startInLobby();
    openGifts();
    const std::string waiting = game.text("gift/counter");
    _armed = true;
    server.module<sandbox::Gifting>().deliver(
        *std::ranges::find(server.players().all(), "Ingrid", &sandbox::Player::name), server.player());
    game.advance(2s);
    ASSERT_TRUE(_damaged);
    EXPECT_TRUE(game.canTap("gift_3/fixed"));
    EXPECT_TRUE(game.canTap("gift_lucky-start/collect"));
    EXPECT_EQ(game.text("gift/counter"), std::to_string(std::stoi(waiting) + 1));
    sitDown();
    expectToFollowTheServer();
}

/// Every configuration says that the game is available and holds a maintenance instant of 0, which a server may leave
/// there when none is scheduled. It is not read, so it stops no start.
TEST_F(DamagedReplyScenario, AMaintenanceInstantBesideAnAvailableGameStopsNoStart)
{
    server.setAnswerFilter([](const sandbox::Request& request, std::string bytes) {
        if (!engine::contains(request.target, "configuration")) {
            return bytes;
        }
        Json configuration = Json::parse(bytes);
        configuration.set("maintenance-starts-at-millis", 0.0);
        return configuration.dump();
    });
    startInLobby();
    EXPECT_FALSE(Services::maintenanceService().isGameDisabled());

    sitDown();
    expectToFollowTheServer();
}

/// The player's item loses a level-up, so the level is fetched, and the answer says -1. It is refused, and the level
/// is the server's, not 4294967295, until the next level-up is taken.
TEST_F(DamagedReplyScenario, ALevelBelowZeroIsRefusedAndTheNextLevelIsTaken)
{
    log.allowErrors("Retriving player details failed");
    bool spoilt = false;
    _armed = false;
    _lines = [&](std::string& line) {
        if (_armed && !spoilt && line.starts_with("U,") && engine::contains(line, "PLAYER_XP")) {
            line += "|x";
            spoilt = true;
        }
    };
    damageNext("details=level", "level", -1);
    sitDown();
    game.settle();
    const auto level = [this] {
        const PlayerLevelPtr& held = game.service<PlayerService>().player()->level();
        return held ? held->currentLevel : 0;
    };
    const auto pushLevel = [this](int number) {
        server.player().experience = sandbox::Level::experienceFor(number);
        const sandbox::Level reached = sandbox::Level::of(server.player().experience);
        server.pushToPlayer("PLAYER_XP", Json::object({{"level", reached.number},
                                                       {"points", reached.points},
                                                       {"toNextLevel", reached.toNextLevel},
                                                       {"gameType", "SLOTS"}})
                                             .dump());
    };
    _armed = true;
    pushLevel(3);
    game.advance(10s);
    ASSERT_TRUE(spoilt && _damaged);
    EXPECT_EQ(level(), 3U);

    pushLevel(4);
    game.advance(1s);
    EXPECT_EQ(level(), 4U);
    expectToFollowTheServer();
}

/// A buddy's details with a level of -1: the rest of them are shown, the level is not, and the details that the row
/// asks for once the five minutes are over bring it.
TEST_F(DamagedReplyScenario, ABuddysDetailsBelowZeroShowAllButTheLevel)
{
    startInLobby();
    game.tap("buddy/tab");
    game.advance(0.5s);
    damageNext("details=name", "level", -1);
    game.tap("buddy108/background");
    game.advance(1.7s);
    ASSERT_TRUE(_damaged);
    EXPECT_THAT(game.texts("buddy108/details"), AllOf(Not(Contains("-1")), Contains("530,050")));
    game.tap("buddy108/background");
    game.advance(301s);

    game.tap("buddy108/background");
    game.advance(1.7s);
    EXPECT_THAT(game.texts("buddy108/details"), UnorderedElementsAre("25", "Millionaire", "1", "530,050"));
    game.tap("buddy/tab");
    game.advance(0.5s);
    sitDown();
    expectToFollowTheServer();
}

/// The server's buddies change with no push on them, and both buddy stores are then told of a thousand buddies more:
/// one when a request comes, the other at log-in. Both take them all, and take the buddies of the server's next names.
TEST_F(DamagedReplyScenario, BuddyNamesOfAThousandBuddiesAreTakenAndTheNextNamesFollowed)
{
    startInLobby();
    sandbox::Player& me = server.player();
    const std::string honey = std::ranges::find(server.players().all(), "Honey", &sandbox::Player::name)->id;
    const std::string early = server.players().create({.name = "Early", .avatar = "Cat"}).id;
    std::erase(me.buddies, honey);
    me.buddies.push_back(early);

    Json crowd = Json::array();
    for (int buddy = 0; buddy < 1'000; ++buddy) {
        crowd.push(Json::array({std::to_string(buddy + 20'000), "Crowd"}));
    }
    damageNext("social/buddiesNames", "buddies", crowd, 2);
    server.pushToPlayer("PLAYER_RELATIONSHIP", R"({"901": {"relationshipType": "INVITATION_RECEIVED"}})");
    Services::dispatcher().dispatch(PlayerLoggedIn{me.id});
    game.advance(2s);
    ASSERT_EQ(_replies, 0);
    EXPECT_TRUE(Services::buddyRelationshipService().isBuddy("20999"));
    EXPECT_EQ(Services::buddyService().getPlayerDetails("20999")->relationshipType, PlayerDetails::FRIEND);

    server.pushToPlayer("PLAYER_RELATIONSHIP", R"({"902": {"relationshipType": "INVITATION_RECEIVED"}})");
    Services::dispatcher().dispatch(PlayerLoggedIn{me.id});
    game.advance(2s);
    const BuddyRelationshipService& store = Services::buddyRelationshipService();
    EXPECT_TRUE(store.isBuddy(early));
    // A log-in adds the buddies it is told of and takes nobody away: the crowd keep their type until a change of it
    // comes.
    EXPECT_EQ(Services::buddyService().getPlayerDetails("20999")->relationshipType, PlayerDetails::FRIEND);
    EXPECT_EQ(Services::buddyService().getPlayerDetails(early)->relationshipType, PlayerDetails::FRIEND);
    sitDown();
    expectToFollowTheServer();
}

/// The buddies' names hold an entry whose id is no text and one whose name is no text, asked for by all three stores
/// after lost updates and by a relationship push. No store can tell whose the first entry is, so nobody is taken away
/// for being left out by it, and the buddy of the second keeps the name that she had.
TEST_F(DamagedReplyScenario, ANamesEntryWithAnIdOrANameThatIsNoTextTakesNoBuddyAway)
{
    startInLobby();
    sandbox::Player& me = server.player();
    ASSERT_GE(me.buddies.size(), 2U);
    const std::string idless = me.buddies[0];
    const std::string nameless = me.buddies[1];
    const std::string name = std::ranges::find(server.players().all(), nameless, &sandbox::Player::id)->name;
    ASSERT_EQ(Services::buddyService().getPlayerDetails(nameless)->playerName, name);
    int damaged = 0;
    server.setAnswerFilter([&](const sandbox::Request& request, std::string bytes) {
        if (!engine::contains(request.target, "social/buddiesNames")) {
            return bytes;
        }
        ++damaged;
        Json reply = Json::parse(bytes);
        Json buddies = Json::array();
        for (const Json& pair : reply["buddies"].items()) {
            const std::string id = pair[0].text();
            buddies.push(id == idless     ? Json::array({nullptr, pair[1]})
                         : id == nameless ? Json::array({id, nullptr})
                                          : pair);
        }
        reply.set("buddies", buddies);
        return reply.dump();
    });
    // Where the buddies are is not told meanwhile, since that would name them again.
    server.hang("social/players").times(3);
    Services::dispatcher().dispatch(PushUpdatesLostMessage{PlayerRoutingKey(me.id)});
    server.pushToPlayer("PLAYER_RELATIONSHIP", R"({"901": {"relationshipType": "INVITATION_RECEIVED"}})");
    game.advance(3s);
    ASSERT_GE(damaged, 3);

    const auto& community = game.service<CommunityService>();
    for (const std::string& id : {idless, nameless}) {
        EXPECT_TRUE(Services::buddyRelationshipService().isBuddy(id)) << id;
        EXPECT_EQ(Services::buddyService().getPlayerDetails(id)->relationshipType, PlayerDetails::FRIEND) << id;
        EXPECT_EQ(community.getRelatedPlayerStatus(id).relationshipType, RelatedPlayerStatus::FRIEND) << id;
    }
    EXPECT_EQ(Services::buddyService().getPlayerDetails(nameless)->playerName, name);
    const std::vector<PlayerDetails> stored = Services::buddyRelationshipService().getAllBuddies();
    EXPECT_EQ(std::ranges::find(stored, nameless, &PlayerDetails::playerId)->playerName, name);
    sitDown();
    expectToFollowTheServer();
}

/// Updates of the player's item are lost, among them a buddy's leaving her table, and the buddy stores ask where their
/// buddies are, while the answers give a level below one. The side panel's store asks again, and no longer places her
/// at the table.
TEST_F(DamagedReplyScenario, BuddiesPresenceWithALevelBelowOneIsAskedForAgainAfterLostUpdates)
{
    log.allowErrors("player details");
    _armed = false;
    // Both stores ask with these details, and the player's own are not asked for again so soon.
    damageNext("number_of_friends%2Conline%2Clocations", "level", -1, std::numeric_limits<int>::max());
    startInLobby();
    sandbox::Player& ingrid = *std::ranges::find(server.players().all(), "Ingrid", &sandbox::Player::name);
    const auto seated = [&ingrid] {
        return std::pair(Services::buddyRelationshipService().getBuddy(ingrid.id)->location.has_value(),
                         Services::buddyService().getPlayerDetails(ingrid.id)->location.has_value());
    };
    ASSERT_EQ(seated(), std::pair(true, true));
    game.settle();

    _armed = true;
    loseNextUpdateWith({ingrid.id, "online"});
    server.module<sandbox::Tables>().tableOf(ingrid)->leave(ingrid);
    game.advance(12s);
    _armed = false;
    ASSERT_TRUE(_damaged);
    EXPECT_TRUE(log.contains("level"));

    game.advance(30s);
    EXPECT_EQ(seated(), std::pair(false, false));
    sitDown();
    expectToFollowTheServer();
}

struct Damage {
    const char* name;
    const char* member;
    Json value;
};

std::string nameOf(const TestParamInfo<Damage>& damage)
{
    return damage.param.name;
}

/// A pushed count of gifts is read as the server keeps it, in 32 bits, cut and wrapped, and one that holds no number is
/// 0. Whatever the counter shows of it, the next counts of the server set it again.
class DamagedGiftCountScenario : public DamagedReplyScenario, public WithParamInterface<Damage> {};

TEST_P(DamagedGiftCountScenario, TheCounterShowsWhatTheServerHolds)
{
    startInLobby();
    const std::string waiting = game.text("gift/counter");
    Json counts = Json::object({{"collectionsRemainingForCurrentPeriod", 5},
                                {"giftsWaitingToBeCollected", 3},
                                {"appToUserGiftsWaitingToBeCollected", 1}});
    server.pushToPlayer(
        "GIFTING_PLAYER_COLLECTION_STATUS",
        Json::object({{"PLAYER_COLLECTION_STATUS", counts.set(GetParam().member, GetParam().value)}}).dump());
    game.advance(1s);

    // A gift that comes brings the server's counts again, and one more is waiting.
    server.module<sandbox::Gifting>().deliver(
        *std::ranges::find(server.players().all(), "Ingrid", &sandbox::Player::name), server.player());
    game.advance(2s);
    EXPECT_EQ(game.text("gift/counter"), std::to_string(std::stoi(waiting) + 1));
    sitDown();
    expectToFollowTheServer();
}

INSTANTIATE_TEST_SUITE_P(, DamagedGiftCountScenario,
                         Values(Damage{"WaitingBelowZero", "giftsWaitingToBeCollected", -1},
                                Damage{"WaitingBeyond32Bits", "giftsWaitingToBeCollected", 2147483648.0},
                                Damage{"AppGiftsBeyond32Bits", "appToUserGiftsWaitingToBeCollected", 2147483648.0},
                                Damage{"CollectionsAsText", "collectionsRemainingForCurrentPeriod", "many"}),
                         nameOf);

/// A balance reply that makes no sense is refused, and the lobby asks again as it does after a failed one.
class DamagedBalanceScenario : public DamagedReplyScenario, public WithParamInterface<Damage> {};

TEST_P(DamagedBalanceScenario, TheLobbyShowsTheServersBalance)
{
    log.allowErrors("Retriving player balance failed");
    damageNext("player/balance", "balance", GetParam().value);
    startInLobby();
    ASSERT_TRUE(_damaged);
    game.advance(31s);
    EXPECT_EQ(game.number("balance_component"), std::floor(server.player().balance));
    sitDown();
    expectToFollowTheServer();
}

INSTANTIATE_TEST_SUITE_P(, DamagedBalanceScenario,
                         Values(Damage{"BelowZero", "balance", -1}, Damage{"BeyondAnyNumber", "balance", 1e308}),
                         nameOf);

/// A catalogue whose packages sell for more than any money, give fewer chips than none or promote fewer than none has
/// each of those packages left out, and the store shows none of them; the next catalogue is shown and sold as the
/// server says. A package priced 0 is no damage: it is shown with its currency alone.
class DamagedCatalogueScenario : public DamagedReplyScenario, public WithParamInterface<Damage> {
protected:
    void openStore()
    {
        game.waitUntilTappable("balance_component");
        game.tap("balance_component");
        game.advance(1.2s);
    }
};

TEST_P(DamagedCatalogueScenario, TheNextCatalogueIsShownAndSold)
{
    log.allowErrors("No valid products in response");
    startInLobby();
    damageNext("payments/products", GetParam().member, GetParam().value);
    openStore();
    ASSERT_TRUE(_damaged);
    EXPECT_FALSE(game.shows("package5"));
    game.tap("button_close");
    game.advance(1s);

    openStore();
    game.tap("package5");
    game.advance(5s);
    EXPECT_THAT(game.texts(), Contains(HasSubstr("15,000 chips have been added")));
    game.tap("button_ok");
    game.advance(1s);
    EXPECT_EQ(game.number("balance_component"), std::floor(server.player().balance));
    sitDown();
    expectToFollowTheServer();
}

INSTANTIATE_TEST_SUITE_P(, DamagedCatalogueScenario,
                         Values(Damage{"PriceBeyondAnyMoney", "price", 1e308}, Damage{"NoChips", "chips", -1},
                                Damage{"PromotionBelowZero", "promoChips", -1}),
                         nameOf);

}

}
