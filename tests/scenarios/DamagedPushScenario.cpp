#include "infrastructure/buddy/BuddyRelationshipService.hpp"
#include "infrastructure/game/Change.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/table/TableService.hpp"
#include "sandbox/server/accounts/Profiles.hpp"
#include "sandbox/server/players/Level.hpp"
#include "sandbox/server/social/Gifting.hpp"
#include "sandbox/server/social/Relationships.hpp"
#include "sandbox/server/tables/Tables.hpp"
#include "tests/support/scenario/PushLines.hpp"
#include "tests/support/scenario/TableScenario.hpp"

#include <cmath>
#include <map>
#include <set>

namespace reelhaven {
namespace {

/// One way in which damage loses, or spoils, the update that brings a spin's result.
struct Loss {
    const char* name;
    std::string (*damage)(const std::string& line);
};

/// The update's values begin after its third comma.
std::string withType(const std::string& line, std::string_view type)
{
    const std::size_t values = line.find(',', line.find(',', 2) + 1) + 1;
    return line.substr(0, values) + std::string(type) + line.substr(line.find('|', values));
}

/// The subscription number of an update, which is its second field.
std::string numberOf(const std::string& line)
{
    return engine::split(line, ",")[1];
}

/// The document's third line is its increment.
std::string withIncrement(const std::string& line, std::string_view increment)
{
    const std::size_t begin = line.find("\\n", line.find("\\n", line.find("\"changes\"")) + 2) + 2;
    return line.substr(0, begin) + std::string(increment) + line.substr(line.find("\\n", begin));
}

const Loss LOSSES[]{
    {"AFieldTooMany", [](const std::string& line) { return line + "|x"; }},
    {"AnUnknownSubscription", [](const std::string& line) { return "U,99" + line.substr(line.find(',', 2)); }},
    {"ALineCutShort", [](const std::string& line) { return line.substr(0, line.rfind('|')); }},
    {"ABodyCutShort", [](const std::string& line) { return line.substr(0, line.find("BetPlaced")); }},
    {"AnUnknownType", [](const std::string& line) { return withType(line, "GAME_STATXS"); }},
    {"AnIncrementTooHigh", [](const std::string& line) { return withIncrement(line, "2147483647"); }},
    // A lost line break joins the update to the line before it.
    {"AKeepAliveJoinedToIt", [](const std::string& line) { return "PROBE" + line; }},
    {"AConfirmationJoinedToIt", [](const std::string& line) { return "SUBOK," + numberOf(line) + ",1,2" + line; }},
    // The table's number less one is the player's item's, for numbers given one after the other.
    {"AWrongDigitInItsNumber",
     [](const std::string& line) {
         std::string damaged = line;
         char& digit = damaged[line.find(',', 2) - 1];
         digit = digit == '0' ? '9' : static_cast<char>(digit - 1);
         return damaged;
     }},
};

/// The field of the lost update that later updates leave out, since it has not changed again: the type, when the
/// update before it was an error, or the body, when the table's status requests are answered with the same document.
enum class LeftOut { ContentType, Body };

using Case = std::tuple<Loss, LeftOut>;

void PrintTo(const Loss& loss, std::ostream* out)
{
    *out << loss.name;
}

/// The push stream loses the update with the player's first spin. From then on the table must follow the server again.
class DamagedPushScenario : public testing_support::TableScenario, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        log.allowErrors("Unhandled game error: Try again");
        log.allowErrors("Error decoding document");
        testing_support::changePushLines(server, [this](std::string& line) {
            if (!_damaged && line.starts_with("U,") && engine::contains(line, "BetPlaced")) {
                line = std::get<Loss>(GetParam()).damage(line);
                _damaged = true;
            }
        });
        sitDown();
    }

    bool _damaged = false;
};

TEST_P(DamagedPushScenario, TheTableFollowsTheServerAgainAndShowsItsBalance)
{
    if (std::get<LeftOut>(GetParam()) == LeftOut::ContentType) {
        server.pushToTable("ERROR", R"({"message":{"message":"Try again"}})");
        game.advance(1s);
    }
    expectToFollowTheServer();
    EXPECT_TRUE(_damaged);
    EXPECT_EQ(log.count("Dropping an unreadable update"), 0);
}

/// The first status after the initial one is the only one that names its type, so losing it without a trace leaves the
/// type of the initial status in place for the statuses after it. A first status that comes again in a stay is taken
/// as the table's own, and shown as a first status is, without the reels and the win of the spin that it holds; since
/// nobody asked for it, the table's item is then subscribed afresh, which brings the type again.
class LostFirstStatusScenario : public testing_support::TableScenario {
protected:
    void SetUp() override
    {
        testing_support::changePushLines(server, [this](std::string& line) {
            if (!_lost && line.starts_with("U,") && engine::contains(line, ",GAME_STATUS|")) {
                line = "PROBE";
                _lost = true;
            }
        });
        sitDown();
    }

    bool _lost = false;
};

TEST_F(LostFirstStatusScenario, TheTableFollowsTheServerAgainAndShowsItsBalance)
{
    spin();
    ASSERT_TRUE(_lost);
    EXPECT_EQ(log.count("Subscribed afresh"), 1);
    expectToFollowTheServer();
    EXPECT_EQ(log.count("Subscribed afresh"), 1);
}

/// The status that the table sends the player on entering comes damaged within the line that brings it. It alone
/// carries the table's properties.
class UnreadableInitialStatusScenario : public testing_support::TableScenario,
                                        public testing::WithParamInterface<Loss> {
protected:
    void SetUp() override
    {
        log.allowErrors("Error decoding document");
        log.allowErrors("Failed to receive the initial game status");
        testing_support::changePushLines(server, [this](std::string& line) {
            if (!_damaged && line.starts_with("U,") && engine::contains(line, "INITIAL_GAME_STATUS")) {
                line = GetParam().damage(line);
                _damaged = true;
            }
        });
    }

    bool _damaged = false;
};

TEST_P(UnreadableInitialStatusScenario, TheTableIsShownAndFollowsTheServer)
{
    sitDown();
    EXPECT_TRUE(_damaged);
    expectToFollowTheServer();
}

INSTANTIATE_TEST_SUITE_P(
    , UnreadableInitialStatusScenario,
    testing::Values(Loss{"ABodyCutShort", [](const std::string& line) { return line.substr(0, line.find("Players")); }},
                    // One wrong letter leaves the document well formed.
                    Loss{"ThePropertiesUnderAnotherName",
                         [](const std::string& line) {
                             std::string damaged = line;
                             damaged[line.find("tableProperies") + 3] = 'x';
                             return damaged;
                         }}),
    [](const testing::TestParamInfo<Loss>& loss) { return std::string(loss.param.name); });

/// Every first status that the table sends leaves out its properties. The table is shown from it all the same, by
/// what the missing properties read as, and the properties are asked for alone, ever more seldom: the player stays.
class FirstStatusWithoutPropertiesScenario : public testing_support::TableScenario {};

TEST_F(FirstStatusWithoutPropertiesScenario, TheTableStartsAndAsksForThemEverMoreSeldom)
{
    int sent = 0;
    testing_support::changePushLines(server, [&sent](std::string& line) {
        if (const std::size_t at = line.find("tableProperies"); line.starts_with("U,") && at != std::string::npos) {
            line[at + 3] = 'x';
            ++sent;
        }
    });
    sitDown();
    // The first status, and the answer to the first ask for the properties alone.
    EXPECT_EQ(sent, 2);
    game.advance(600s);
    EXPECT_EQ(log.count("Failed to receive the initial game status"), 0);
    EXPECT_TRUE(Services::tableService().isPlayerAtTable());
    // Asked at once, then after a pause that doubles from half a minute while the answers bring none.
    const int asked = static_cast<int>(std::ranges::count(server.commandWords(), "InitialGetStatus"));
    EXPECT_EQ(sent, asked + 2);
    EXPECT_GE(asked, 2);
    EXPECT_LE(asked, 4);
}

/// A change line keeps its form but gives a large increment of its own, which no document of the server backs. The
/// next spin's update is then lost, and the table's status is asked for after that increment.
class DamagedChangeIncrementScenario : public testing_support::TableScenario {
protected:
    void SetUp() override
    {
        testing_support::changePushLines(server, [this](std::string& line) {
            if (line.starts_with("U,") && engine::contains(line, "BetPlaced") && _spoilt < 2) {
                line = _spoilt++ == 0 ? withLastChangeIncrement(line, "2000000000") : line + "|x";
            }
        });
        sitDown();
    }

    /// The document's last line is its last change, whose first field is the increment.
    static std::string withLastChangeIncrement(const std::string& line, std::string_view increment)
    {
        const std::size_t begin = line.rfind("\\n") + 2;
        return line.substr(0, begin) + std::string(increment) + line.substr(line.find("\\t", begin));
    }

    int _spoilt = 0;
};

TEST_F(DamagedChangeIncrementScenario, TheTableFollowsTheServerAgainAndShowsItsBalance)
{
    expectToFollowTheServer();
    EXPECT_EQ(_spoilt, 2);
}

/// A spin's document is damaged so that its head gives the increment of the document before it, which backs none of
/// its changes, and the next spin's update is lost, so that the table's status is asked for again from before them.
class DamagedHeadScenario : public testing_support::TableScenario {
protected:
    void SetUp() override
    {
        testing_support::changePushLines(server, [this](std::string& line) {
            if (!line.starts_with("U,") || !engine::contains(line, "\"changes\"")) {
                return;
            }
            if (engine::contains(line, "BetPlaced") && _spoilt < 2) {
                line = _spoilt++ == 0 ? withIncrement(line, _lastHead) : line + "|x";
            } else {
                _lastHead = headOf(line);
            }
        });
        sitDown();
        Services::bus().on<Change>(owner, [this](const Change& change) { ++_handedOver[change.increment]; });
    }

    /// The increment that the document's third line gives.
    static std::string headOf(const std::string& line)
    {
        const std::size_t begin = line.find("\\n", line.find("\\n", line.find("\"changes\"")) + 2) + 2;
        return line.substr(begin, line.find("\\n", begin) - begin);
    }

    int _spoilt = 0;
    std::string _lastHead;
    std::map<double, int> _handedOver;
};

TEST_F(DamagedHeadScenario, NoChangeIsHandedOverTwiceAndTheTableFollowsTheServer)
{
    expectToFollowTheServer();
    EXPECT_EQ(_spoilt, 2);
    for (const auto& [increment, times] : _handedOver) {
        EXPECT_EQ(times, 1) << "change " << increment;
    }
}

/// A seated player who does not spin watches the house players' games. One of their documents is damaged so that its
/// head gives an increment below the changes that the game has been given, and no later document brings its changes
/// again: only the table's status can.
class LoweredHeadScenario : public testing_support::TableScenario {
protected:
    void SetUp() override
    {
        testing_support::changePushLines(server, [this](std::string& line) {
            if (_armed && !_lowered && line.starts_with("U,") && engine::contains(line, "\"changes\"")) {
                // The document's last line is its last change, whose first field is the increment.
                const std::size_t last = line.rfind("\\n") + 2;
                _lowered = engine::textToNumber(line.substr(last, line.find("\\t", last) - last));
                line = withIncrement(line, "1");
            }
        });
        sitDown();
        Services::bus().on<Change>(owner, [this](const Change& change) { _handedOver.insert(change.increment); });
    }

    bool _armed = false;
    std::optional<double> _lowered;
    std::set<double> _handedOver;
};

TEST_F(LoweredHeadScenario, TheChangesOfTheDocumentAreFetchedForAPlayerWhoDoesNotSpin)
{
    table().setHouseSpinning(true);
    game.advance(5s);
    _armed = true;
    game.advanceUntil([this] { return _lowered.has_value(); });
    game.advance(5s);

    EXPECT_TRUE(_handedOver.contains(*_lowered)) << "change " << *_lowered;
    for (int spins = 1; spins <= 2; ++spins) {
        spin();
        game.advance(3s);
        EXPECT_EQ(shownBalance(), std::floor(server.player().balance)) << "spin " << spins;
    }
}

/// A seated player who does not spin watches the house players' games. One of their documents comes so that it is
/// refused, and the fresh subscription that follows takes a while, so later documents come first.
class RefusedDocumentScenario : public testing_support::TableScenario, public testing::WithParamInterface<Loss> {
protected:
    void SetUp() override
    {
        log.allowErrors("Error decoding document");
        testing_support::changePushLines(server, [this](std::string& line) {
            if (_armed && !_refused && line.starts_with("U,") && engine::contains(line, "\"changes\"")) {
                const std::size_t last = line.rfind("\\n") + 2;
                _refused = engine::textToNumber(line.substr(last, line.find("\\t", last) - last));
                line = GetParam().damage(line);
            }
        });
        sitDown();
        Services::bus().on<Change>(owner, [this](const Change& change) { _handedOver.insert(change.increment); });
    }

    bool _armed = false;
    std::optional<double> _refused;
    std::set<double> _handedOver;
};

TEST_P(RefusedDocumentScenario, NoLaterDocumentHidesItsChanges)
{
    table().setHouseSpinning(true);
    game.advance(5s);
    server.delay("control.txt", 4s).times(2);
    _armed = true;
    game.advanceUntil([this] { return _refused.has_value(); });
    game.advance(10s);

    EXPECT_TRUE(_handedOver.contains(*_refused)) << "change " << *_refused;
    expectToFollowTheServer();
}

INSTANTIATE_TEST_SUITE_P(, RefusedDocumentScenario,
                         testing::Values(Loss{"ABodyCutShort",
                                              [](const std::string& line) { return line.substr(0, line.size() - 4); }},
                                         Loss{"AHeadBelowTheChangesHandedOver",
                                              [](const std::string& line) { return withIncrement(line, "1"); }}),
                         [](const testing::TestParamInfo<Loss>& loss) { return std::string(loss.param.name); });

class BuddyPanelScenario : public testing_support::TableScenario {
protected:
    /// Starts in the lobby and opens the buddy panel, which shows Ingrid at a table.
    sandbox::Player& openTheBuddies()
    {
        game.start();
        game.advanceUntil([this] { return game.canTap("buddy/tab") && !game.shows("iris"); });
        game.tap("buddy/tab");
        game.advance(1s);
        return *std::ranges::find(server.players().all(), "Ingrid", &sandbox::Player::name);
    }
};

/// The player's item loses one update of the balance or of a buddy's presence, and the server, like a real one, does
/// not tell a fresh subscriber either again.
class DamagedPlayerItemScenario : public BuddyPanelScenario {
protected:
    void SetUp() override
    {
        testing_support::changePushLines(server, [this](std::string& line) {
            if (_armed && line.starts_with("U,") &&
                std::ranges::any_of(_types, [&line](std::string_view type) { return engine::contains(line, type); })) {
                if (_overflow) {
                    // The server says that it dropped the update, as it does when the client reads too slowly.
                    const std::size_t item = line.find(',', 2) + 1;
                    line = "OV," + line.substr(2, line.find(',', item) - 2) + ",1";
                } else {
                    line = _damaged ? "PROBE" : line + "|x";
                }
                _damaged = true;
            }
        });
    }

    /// What a burst of damage lost is fetched once the item has been quiet for some seconds.
    static constexpr engine::Seconds BURST_FETCHED{10};

    bool _armed = false;
    bool _damaged = false;
    std::vector<std::string_view> _types{"PLAYER_BALANCE", "PLAYER_STATUS"};

    /// Each of those updates is lost, and the server says so, where otherwise only the first is spoilt and the others
    /// are lost without a word.
    bool _overflow = false;
};

TEST_F(DamagedPlayerItemScenario, TheBalanceIsFetchedAndShown)
{
    sitDown();
    game.settle();
    _armed = true;
    server.player().balance += 500;
    server.pushToPlayer("PLAYER_BALANCE", engine::Json::object({{"balance", server.player().balance}}).dump());
    game.advance(BURST_FETCHED);

    EXPECT_TRUE(_damaged);
    EXPECT_EQ(shownBalance(), std::floor(server.player().balance));
    spin();
    game.advance(3s);
    EXPECT_EQ(shownBalance(), std::floor(server.player().balance));
}

/// Going back to the lobby loads about as much as a round of fetches, so what a loss just after it left stale is
/// fetched once the lobby's loads have had their minute, and the two never fall in one.
TEST_F(DamagedPlayerItemScenario, ALossJustAfterGoingBackToTheLobbyIsFetchedOnceTheLobbysLoadsHaveHadTheirMinute)
{
    sitDown();
    const engine::Seconds leaving = engine::now();
    leaveTable();
    const int balances = server.count("player/balance");
    _armed = true;
    server.player().balance += 500;
    server.pushToPlayer("PLAYER_BALANCE", engine::Json::object({{"balance", server.player().balance}}).dump());
    game.advance(BURST_FETCHED);
    ASSERT_TRUE(_damaged);
    _armed = false;

    game.advance(leaving + 55s - engine::now());
    EXPECT_EQ(server.count("player/balance"), balances);
    game.advance(25s);
    EXPECT_EQ(server.count("player/balance") - balances, 1);
    EXPECT_EQ(game.number("balance_component"), std::floor(server.player().balance));
    EXPECT_LE(server.mostRequestsInAMinute(leaving), 20);
}

/// The player's item loses a level-up, which nothing else would bring before the next one.
TEST_F(DamagedPlayerItemScenario, ALostLevelIsFetchedAndTakenUp)
{
    sitDown();
    _types = {"PLAYER_XP"};
    game.settle();
    _armed = true;
    server.player().experience = sandbox::Level::experienceFor(3);
    const sandbox::Level reached = sandbox::Level::of(server.player().experience);
    server.pushToPlayer("PLAYER_XP", engine::Json::object({{"level", reached.number},
                                                           {"points", reached.points},
                                                           {"toNextLevel", reached.toNextLevel},
                                                           {"gameType", "SLOTS"}})
                                         .dump());
    game.advance(BURST_FETCHED);

    EXPECT_TRUE(_damaged);
    const PlayerLevelPtr& level = game.service<PlayerService>().player()->level();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->currentLevel, 3);
}

/// The player's item loses the update in which a buddy leaves a table, and nothing else would tell the panel of it.
TEST_F(DamagedPlayerItemScenario, ABuddyLeftAtATableIsShownWhereTheServerHasHer)
{
    sandbox::Player& ingrid = openTheBuddies();
    ASSERT_TRUE(game.shows("buddy" + ingrid.id + "/onlineRing"));

    game.settle();
    _armed = true;
    server.module<sandbox::Tables>().tableOf(ingrid)->leave(ingrid);
    server.pushToPlayer("PLAYER_STATUS", R"({")" + ingrid.id + R"(": {"online": true}})");
    game.advance(BURST_FETCHED);

    EXPECT_TRUE(_damaged);
    EXPECT_FALSE(game.shows("buddy" + ingrid.id + "/onlineRing"));
    EXPECT_TRUE(game.shows("buddy" + ingrid.id));
}

/// An update that the player's item sent last, whose type the next update leaves out when it is of the same kind.
struct Held {
    const char* type;
    const char* body;
    /// Tells apart two rows of one type.
    const char* name = "";
};

void PrintTo(const Held& held, std::ostream* out)
{
    *out << held.type;
}

/// The player's item loses, without a trace, the update that changes its type, so the next update of the same kind
/// comes under the type of the update before it.
class LostTypeScenario : public BuddyPanelScenario {
protected:
    void SetUp() override
    {
        testing_support::changePushLines(server, [this](std::string& line) {
            if (_armed && !_lost && line.starts_with("U,") && engine::contains(line, "," + _lostType + "|")) {
                line = "PROBE";
                _lost = true;
            }
        });
    }

    void pushBalance(double change)
    {
        server.player().balance += change;
        server.pushToPlayer("PLAYER_BALANCE", engine::Json::object({{"balance", server.player().balance}}).dump());
        game.advance(5s);
    }

    std::string _lostType = "PLAYER_BALANCE";
    bool _armed = false;
    bool _lost = false;
};

/// The lost update is a balance, after an update of the player's item of another kind.
class HeldTypeScenario : public LostTypeScenario, public testing::WithParamInterface<Held> {
protected:
    void SetUp() override
    {
        LostTypeScenario::SetUp();
        sitDown();
    }
};

TEST_P(HeldTypeScenario, TheBalanceIsFetchedAndShown)
{
    server.pushToPlayer(GetParam().type, GetParam().body);
    game.advance(1s);
    _armed = true;
    pushBalance(500);
    pushBalance(-200);

    EXPECT_TRUE(_lost);
    EXPECT_EQ(shownBalance(), std::floor(server.player().balance));
    // A balance read as a level would have made it 0.
    const PlayerLevelPtr& level = game.service<PlayerService>().player()->level();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->currentLevel, sandbox::Level::of(server.player().experience).number);
    spin();
    game.advance(3s);
    EXPECT_EQ(shownBalance(), std::floor(server.player().balance));
}

// Each with a body such as the server sends. A shutdown is left out: the game would close at the real one.
INSTANTIATE_TEST_SUITE_P(
    , HeldTypeScenario,
    testing::Values(Held{"PLAYER_XP", R"({"level":1,"points":0,"toNextLevel":100,"gameType":"SLOTS"})"},
                    Held{"COUNTDOWN", R"({"countdown":4102444800000})"}, Held{"GIFT_RECEIVED", "{}"},
                    Held{"GIFT_RECEIVED", R"({"giftId":"g1"})", "WithABody"},
                    Held{"PLAYER_STATUS", R"({"9999":{"nickname":"Zed","online":false}})"},
                    Held{"PLAYER_RELATIONSHIP", R"({"9999":{"nickname":"Zed","relationshipType":"NOT_FRIEND"}})"},
                    Held{"CHAT_MESSAGE", R"({"playerId":"9999","nickname":"Zed","channelId":"x","message":"hi"})"},
                    Held{"CHAT_CHANNEL_STATUS", R"({"id":"x","type":"personal","chatParticipants":[]})"},
                    Held{"NEWS_EVENT", R"({"type":"NEWS","news":{"message":"Hello","parameters":{}}})"},
                    Held{"FRIENDS_SUMMARY", R"({"summary":{"friends":0,"online":0}})"}, Held{"TABLE_INVITES", "{}"},
                    Held{"AWARD_MEDAL_EVENT", "{}"}, Held{"OWN_LOCATION_CHANGE", "{}"},
                    Held{"TROPHY_LEADERBOARD_PLAYER_UPDATE", R"({"trophyLeaderboardId":1,"newPosition":2})"}),
    [](const testing::TestParamInfo<Held>& held) { return std::string(held.param.type) + held.param.name; });

/// A relationship read as presence says that the buddy is offline, for it tells that only within its status.
TEST_F(LostTypeScenario, ARelationshipUnderThePresenceTypeLeavesTheBuddyShownAsTheServerHasHer)
{
    sandbox::Player& ingrid = openTheBuddies();
    ASSERT_TRUE(game.shows("buddy" + ingrid.id + "/onlineRing"));

    const engine::Json presence =
        server.module<sandbox::Profiles>().detailsOf(ingrid, "name,picture,balance,online,locations");
    server.pushToPlayer("PLAYER_STATUS", engine::Json::object({{ingrid.id, presence}}).dump());
    game.advance(1s);
    _lostType = "PLAYER_RELATIONSHIP";
    _armed = true;
    // Each tells both of them what they now are to each other, and the second comes under the presence's type.
    auto& relationships = server.module<sandbox::Relationships>();
    relationships.separate(server.player(), ingrid);
    relationships.befriend(server.player(), ingrid);
    game.advance(5s);

    EXPECT_TRUE(_lost);
    EXPECT_TRUE(game.shows("buddy" + ingrid.id + "/onlineRing"));
    EXPECT_TRUE(game.service<BuddyRelationshipService>().isBuddy(ingrid.id));
}

/// The player's item loses the update in which a buddy is removed, and the store of each panel drops the buddy.
TEST_F(DamagedPlayerItemScenario, ABuddyWhoseRemovalWasLostLosesTheRow)
{
    game.start();
    game.advanceUntil([this] { return game.canTap("buddy/tab") && !game.shows("iris"); });
    game.tap("buddy/tab");
    game.advance(1s);
    sandbox::Player& honey = *std::ranges::find(server.players().all(), "Honey", &sandbox::Player::name);
    ASSERT_TRUE(game.shows("buddy" + honey.id));

    // A later update of the item may leave its type out, but the body says what the two are now.
    _types = {"NO_RELATIONSHIP"};
    game.settle();
    _armed = true;
    server.module<sandbox::Relationships>().separate(server.player(), honey);
    game.advance(BURST_FETCHED);

    EXPECT_TRUE(_damaged);
    EXPECT_FALSE(game.shows("buddy" + honey.id));
    EXPECT_FALSE(game.service<BuddyRelationshipService>().isBuddy(honey.id));
    EXPECT_TRUE(game.shows("buddy" + std::ranges::find(server.players().all(), "Pixel", &sandbox::Player::name)->id));
}

/// The player's item loses the update that brings a buddy request, which no list of names tells of.
TEST_F(DamagedPlayerItemScenario, ALostBuddyRequestIsListed)
{
    openTheBuddies();
    sandbox::Player& anna = server.players().create({.name = "Anna", .avatar = "Cat"});
    _types = {"INVITATION_RECEIVED"};
    game.settle();
    _armed = true;
    server.module<sandbox::Relationships>().request(anna, server.player());
    ASSERT_TRUE(_damaged);
    _armed = false;
    game.advance(BURST_FETCHED);

    EXPECT_TRUE(game.shows("buddy" + anna.id + "/accept"));
    game.tap("buddy" + anna.id + "/accept");
    game.advance(2s);
    EXPECT_THAT(server.player().buddies, testing::Contains(anna.id));
}

/// A burst of spoilt updates fetches what they kept up to date once it is over, and once only.
TEST_F(DamagedPlayerItemScenario, ABurstOfLostUpdatesFetchesTheBalanceAndTheBuddiesOnceItIsOver)
{
    sitDown();
    _types = {R"({"balance":)"};
    _overflow = true;
    game.settle();
    _armed = true;
    const int balances = server.count("player/balance");
    const int names = server.count("buddiesNames");
    const int publishes = server.count("social/send-command");
    for (int update = 0; update < 8; ++update) {
        server.player().balance += 10;
        server.pushToPlayer("PLAYER_BALANCE", engine::Json::object({{"balance", server.player().balance}}).dump());
        game.advance(0.25s);
    }
    _armed = false;
    game.advance(15s);

    EXPECT_EQ(server.count("player/balance") - balances, 1);
    EXPECT_EQ(server.count("social/send-command") - publishes, 1);
    // The two buddy stores and the community's model ask at the same moment and share one answer; the profile's store
    // asks once more for the relationships that the server publishes on being asked.
    EXPECT_EQ(server.count("buddiesNames") - names, 2);
    EXPECT_EQ(shownBalance(), std::floor(server.player().balance));
}

/// Damage spoils an update of the player's item twice, 5 s apart: first the balance, then a buddy's leaving her table.
/// Each has the item subscribed afresh, and the two are one burst, so what it lost is fetched once it is over, each
/// thing once, however many stores keep it.
TEST_F(DamagedPlayerItemScenario, TwoFreshSubscriptionsOfOneBurstFetchEachThingOnce)
{
    sandbox::Player& ingrid = openTheBuddies();
    ASSERT_TRUE(game.shows("buddy" + ingrid.id + "/onlineRing"));
    game.advance(10s);
    const engine::Seconds damaged = engine::now();
    const int balances = server.count("player/balance");
    const int names = server.count("buddiesNames");
    const int publishes = server.count("social/send-command");
    for (int loss = 0; loss < 2; ++loss) {
        _armed = true;
        _damaged = false;
        if (loss == 0) {
            server.player().balance += 500;
            server.pushToPlayer("PLAYER_BALANCE", engine::Json::object({{"balance", server.player().balance}}).dump());
        } else {
            server.module<sandbox::Tables>().tableOf(ingrid)->leave(ingrid);
            server.pushToPlayer("PLAYER_STATUS", R"({")" + ingrid.id + R"(": {"online": true}})");
        }
        game.advance(0.25s);
        _armed = false;
        ASSERT_TRUE(_damaged);
        game.advance(4.75s);
    }
    game.advance(120s);

    EXPECT_EQ(log.count("Subscribed afresh, and what came in between is lost (routingKey=PLAYER."), 2);
    EXPECT_EQ(server.count("player/balance") - balances, 1);
    EXPECT_EQ(server.count("buddiesNames") - names, 2);
    EXPECT_EQ(server.count("social/send-command") - publishes, 1);
    EXPECT_LE(server.mostRequestsInAMinute(damaged, sandbox::TestServer::Sender::Game), 20)
        << sandbox::TestServer::kindsOf(server.busiestMinute(damaged, sandbox::TestServer::Sender::Game));
    EXPECT_EQ(game.number("balance_component"), std::floor(server.player().balance));
    EXPECT_FALSE(game.shows("buddy" + ingrid.id + "/onlineRing"));
    EXPECT_TRUE(game.shows("buddy" + ingrid.id));
}

/// The server drops an update of the player's balance every 5 s for three minutes, and says so each time. A burst
/// that goes on is not waited out: what it lost is fetched now and then while it lasts, and once it is over.
TEST_F(DamagedPlayerItemScenario, ABurstThatGoesOnIsFetchedNowAndThen)
{
    sitDown();
    _types = {R"({"balance":)"};
    _overflow = true;
    _armed = true;
    const engine::Seconds began = engine::now();
    const int balances = server.count("player/balance");
    for (int update = 0; update < 36; ++update) {
        server.player().balance += 10;
        server.pushToPlayer("PLAYER_BALANCE", engine::Json::object({{"balance", server.player().balance}}).dump());
        game.advance(5s);
        if (update == 19) {
            EXPECT_EQ(server.count("player/balance") - balances, 1);
        }
    }
    _armed = false;
    game.advance(BURST_FETCHED);

    EXPECT_EQ(server.count("player/balance") - balances, 2);
    EXPECT_LE(server.mostRequestsInAMinute(began, sandbox::TestServer::Sender::Game), 20);
    EXPECT_EQ(shownBalance(), std::floor(server.player().balance));
}

/// While the player waits in the lobby, a burst of the player's item's updates comes with bodies that cannot be read,
/// each bringing both fields, before the fresh subscription that the first one asked for is confirmed. After it the
/// item stays quiet: this server, unlike the sandbox, sends nothing to a fresh subscriber. So only a fetch can show
/// what those updates brought.
TEST_F(BuddyPanelScenario, ABurstOfRefusedBodiesOnAQuietPlayerItemStillFetchesTheBalanceAndTheGifts)
{
    bool armed = false;
    int spoilt = 0;
    testing_support::changePushLines(server, [&](std::string& line) {
        if (!armed || !line.starts_with("U,")) {
            return;
        }
        if (spoilt == 5) {
            line = "PROBE";
            return;
        }
        if (engine::contains(line, "balance") || engine::contains(line, "GIFT_")) {
            line = line.substr(0, line.find(',', line.find(',', 2) + 1) + 1) + R"(PLAYER_BALANCE|{"balance":)";
            ++spoilt;
        }
    });
    game.start();
    game.advanceUntil([this] { return game.canTap("gift/tab") && !game.shows("iris"); });
    game.advance(2s);
    ASSERT_EQ(game.text("gift/counter"), "4");

    game.settle();
    armed = true;
    server.module<sandbox::Gifting>().deliver(
        *std::ranges::find(server.players().all(), "Ingrid", &sandbox::Player::name), server.player());
    for (int update = 0; update < 4; ++update) {
        server.player().balance += 100;
        server.pushToPlayer("PLAYER_BALANCE", engine::Json::object({{"balance", server.player().balance}}).dump());
    }
    game.advance(10s);

    EXPECT_EQ(spoilt, 5);
    EXPECT_EQ(game.number("balance_component"), std::floor(server.player().balance));
    EXPECT_EQ(game.text("gift/counter"), "5");
}

/// Damages what the push server says while armed: each line of the stream and each control answer for which the
/// damage gives something else.
class DamagedWireScenario : public testing_support::TableScenario {
protected:
    using Damage = std::function<std::optional<std::string>(const std::string& line)>;

    void SetUp() override
    {
        // Only the streams that are asked for after this pass through the filter.
        server.setAnswerFilter([this](const sandbox::Request& request, const std::string& bytes) {
            const bool isControl = engine::contains(request.path(), "lightstreamer/control");
            const Damage& damage = isControl ? _control : _stream;
            if (!damage || !engine::contains(request.path(), "lightstreamer/")) {
                return bytes;
            }
            std::vector<std::string> lines = engine::split(bytes, "\r\n");
            for (std::string& line : lines) {
                line = damage(line).value_or(line);
            }
            return engine::join(lines, "\r\n");
        });
        sitDown();
    }

    void damage(Damage stream, Damage control = nullptr)
    {
        _stream = std::move(stream);
        _control = std::move(control);
    }

    /// Every status document of the table comes unreadable for as long as `armed` holds.
    void damageEveryStatusWhile(const bool& armed)
    {
        damage([&armed](const std::string& line) -> std::optional<std::string> {
            if (!armed || !isStatus(line)) {
                return std::nullopt;
            }
            return unreadable(line);
        });
    }

    int countOf(std::string_view word) const
    {
        return static_cast<int>(std::ranges::count(server.commandWords(), word));
    }

    /// A pushed status document of the table.
    static bool isStatus(const std::string& line)
    {
        return line.starts_with("U,") && engine::contains(line, "changes");
    }

    /// The same line, its document cut off after its first key, so that no reader can take it.
    static std::string unreadable(const std::string& line)
    {
        return line.substr(0, line.find('|') + 1) + "{\"changes\":";
    }

private:
    Damage _stream;
    Damage _control;
};

/// The line that confirms the end of the table's subscription is lost, and the player moves to another table.
TEST_F(DamagedWireScenario, TheNextTableIsFollowedThoughTheEndOfTheLastOneWasNotConfirmed)
{
    damage([](const std::string& line) { return line.starts_with("UNSUB,") ? std::optional("PROBE") : std::nullopt; });
    leaveTable();
    game.enter(testing_support::Machine::CarnivalLoops);
    game.advance(10s);
    expectToFollowTheServer();
}

/// The stream breaks, and the line that opens the next one names, through one damaged byte, a place for its control
/// requests that does not answer them. Nothing is subscribed on that stream, however long it lives.
TEST_F(DamagedWireScenario, AStreamWhoseControlRequestsKeepFailingIsGivenUpForAFreshOne)
{
    log.allowErrors("Lightstreamer disconnected unexpectedly");
    bool damaged = false;
    damage([&damaged](const std::string& line) -> std::optional<std::string> {
        if (damaged || !line.starts_with("CONOK,") || !line.ends_with(",*")) {
            return std::nullopt;
        }
        damaged = true;
        return line.substr(0, line.size() - 1) + "/";
    });
    server.dropStream();
    game.advance(30s);
    ASSERT_TRUE(damaged);
    expectToFollowTheServer();
}

/// A server sends lines of kinds that this client does not know, which cost no fresh subscription and no fetch.
TEST_F(DamagedWireScenario, LinesOfAKindThatTheClientDoesNotKnowArePassedOver)
{
    int sent = 0;
    damage([&sent](const std::string& line) -> std::optional<std::string> {
        if (line != "PROBE") {
            return std::nullopt;
        }
        ++sent;
        return "MSGDONE,*,1,\r\nPROBE\r\nNEWKIND";
    });
    const int asked = countOf("ObserverGetStatus");
    game.advance(30s);
    EXPECT_GT(sent, 0);
    EXPECT_EQ(countOf("ObserverGetStatus"), asked);
    expectToFollowTheServer();
}

/// Every status document of the table comes unreadable for a while, however often it is asked for.
TEST_F(DamagedWireScenario, ContentThatCannotBeReadIsFetchedOnlyAFewTimesAndThenTheTableFollowsTheServer)
{
    log.allowErrors("Error decoding document");
    log.allowErrors("poor connection");
    bool armed = true;
    damageEveryStatusWhile(armed);
    spin();
    game.advance(120s);
    EXPECT_LE(countOf("ObserverGetStatus"), 2 + 4);
    EXPECT_EQ(log.count("Updates still cannot be read"), 1);

    // Content that is readable again costs no fetch of its own; a table that stays silent is still asked, on its own
    // timer, whose turn depends on when the last refusal came.
    armed = false;
    const int asked = countOf("ObserverGetStatus") - log.count("The table has said nothing");
    game.advance(60s);
    EXPECT_EQ(countOf("ObserverGetStatus") - log.count("The table has said nothing"), asked);
    expectToFollowTheServer();
}

/// The table's status documents come unreadable four times in a row, so that each fresh subscription of its item waits
/// twice as long as the one before, and the item drops what it is pushed meanwhile. The damage then ends, and the
/// player spins while the item still waits: the result asked for must not be lost in that pause.
TEST_F(DamagedWireScenario, ASpinWhileTheTableItemWaitsOutAPauseGetsItsResult)
{
    log.allowErrors("Error decoding document");
    int unreadable = 4;
    damage([&unreadable](const std::string& line) -> std::optional<std::string> {
        if (unreadable == 0 || !isStatus(line)) {
            return std::nullopt;
        }
        --unreadable;
        return DamagedWireScenario::unreadable(line);
    });
    game.tap("spinButton");
    game.advanceUntil([&unreadable] { return unreadable == 0; });
    waitForSpinToEnd();

    const int asked = countOf("ObserverGetStatus");
    game.tap("spinButton");
    game.advance(5s);
    EXPECT_TRUE(canSpin());
    EXPECT_EQ(shownBalance(), std::floor(server.player().balance));
    EXPECT_LE(countOf("ObserverGetStatus"), asked + 3);
    expectToFollowTheServer();
}

/// Every status document of the table comes unreadable for ten minutes, whatever asks for it. Asking again has an end:
/// the table's item is subscribed afresh and its status asked for ever more seldom, and the player spins on afterwards.
TEST_F(DamagedWireScenario, AStatusRefusedForTenMinutesIsAskedForEverMoreSeldom)
{
    log.allowErrors("Error decoding document");
    log.allowErrors("poor connection");
    bool armed = true;
    damageEveryStatusWhile(armed);
    const engine::Seconds since = engine::now();
    game.tap("spinButton");
    game.advance(600s);
    const int busiest = server.mostRequestsInAMinute(since + 60s);
    const int asked = countOf("ObserverGetStatus");
    std::printf("A status refused for ten minutes: %d status requests, %d requests in the busiest minute after the "
                "first\n",
                asked, busiest);
    EXPECT_LE(busiest, 5);
    EXPECT_LE(asked, 10);
    armed = false;
    expectToFollowTheServer();
}

/// As above, and the server tells at every keep-alive that updates of the table's item were lost, each of which asks
/// for the status. The ask waits longer after each answer that is refused or lost, so the refusals cost few requests.
TEST_F(DamagedWireScenario, AStatusRefusedWhileUpdatesAreLostIsAskedForEverMoreSeldom)
{
    log.allowErrors("Error decoding document");
    log.allowErrors("poor connection");
    std::string table;
    bool armed = true;
    damage([&table, &armed](const std::string& line) -> std::optional<std::string> {
        if (!armed) {
            return std::nullopt;
        }
        if (isStatus(line)) {
            table = numberOf(line);
            return unreadable(line);
        }
        // A fresh subscription of the item gives it a new number, which its next status names.
        if (line.starts_with("SUBOK,")) {
            table.clear();
        }
        if (line == "PROBE" && !table.empty()) {
            return "OV," + table + ",1,1\r\nPROBE";
        }
        return std::nullopt;
    });
    const engine::Seconds since = engine::now();
    game.tap("spinButton");
    game.advance(600s);
    const int busiest = server.mostRequestsInAMinute(since + 60s);
    const int asked = countOf("ObserverGetStatus");
    std::printf("A status refused for ten minutes while updates are lost: %d status requests, %d requests in the "
                "busiest minute after the first\n",
                asked, busiest);
    EXPECT_LE(busiest, 10);
    EXPECT_LE(asked, 20);
    armed = false;
    expectToFollowTheServer();
}

/// The server ends the stream, and the client connects afresh. In the gap the balance changes and a buddy leaves her
/// table, and nothing on the fresh connection tells of either.
TEST_F(DamagedPlayerItemScenario, AFreshConnectionShowsTheBalanceAndTheBuddiesThatTheServerHolds)
{
    log.allowErrors("Lightstreamer disconnected unexpectedly");
    sandbox::Player& ingrid = openTheBuddies();
    ASSERT_TRUE(game.shows("buddy" + ingrid.id + "/onlineRing"));

    game.settle();
    server.endStream();
    server.player().balance += 500;
    server.module<sandbox::Tables>().tableOf(ingrid)->leave(ingrid);
    game.advance(10s);

    EXPECT_EQ(game.number("balance_component"), std::floor(server.player().balance));
    EXPECT_FALSE(game.shows("buddy" + ingrid.id + "/onlineRing"));
    EXPECT_TRUE(game.shows("buddy" + ingrid.id));
}

std::string nameOf(const testing::TestParamInfo<Case>& info)
{
    const auto& [loss, leftOut] = info.param;
    return std::string(loss.name) + (leftOut == LeftOut::ContentType ? "AfterAnError" : "OfARepeatedDocument");
}

INSTANTIATE_TEST_SUITE_P(, DamagedPushScenario,
                         testing::Combine(testing::ValuesIn(LOSSES),
                                          testing::Values(LeftOut::ContentType, LeftOut::Body)),
                         nameOf);

}
}
