#include "games/slots/leaderboard/ISlotsGizmo.hpp"
#include "games/slots/leaderboard/Leaderboard.hpp"
#include "games/slots/reels/ReelsWithSpinEffect.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "sandbox/server/players/Level.hpp"
#include "tests/support/scenario/PushLines.hpp"
#include "tests/support/scenario/TableScenario.hpp"

#include <fmt/core.h>

#include <cmath>

namespace reelhaven {
namespace {

// Numbers that are well formed, but that no server would send, reach the client in the table's documents and in the
// pushed messages. What they would have set must be set again by the server's own values, with no restart.

/// Where a pushed document's status text begins: its lines are separated by an escaped line break.
std::size_t lineOfStatus(const std::string& line, int number)
{
    std::size_t begin = line.find("\"changes\":\"") + 11;
    for (int passed = 1; passed < number; ++passed) {
        begin = line.find("\\n", begin) + 2;
    }
    return begin;
}

/// The document with the fifth line of its status text, the table's time-out, replaced.
std::string withTimeout(const std::string& line, std::string_view timeout)
{
    const std::size_t begin = lineOfStatus(line, 5);
    return line.substr(0, begin) + std::string(timeout) + line.substr(line.find("\\n", begin));
}

/// One detail of the first change of a type, as a damaged byte or two would have it.
struct Spoilt {
    const char* name;
    const char* type;
    std::size_t position;
    const char* value;
    /// What the log tells of the refusal.
    const char* logged;
};

void PrintTo(const Spoilt& spoilt, std::ostream* out)
{
    *out << spoilt.name;
}

/// The document with that detail of its change replaced, or nothing if it holds no such change.
std::optional<std::string> withDetail(const std::string& line, const Spoilt& spoilt)
{
    const std::string field = std::string("\\t") + spoilt.type + "\\t";
    std::size_t begin = line.find(field);
    if (begin == std::string::npos) {
        return std::nullopt;
    }
    begin += field.size();
    for (std::size_t passed = 0; passed < spoilt.position; ++passed) {
        begin = line.find("\\t", begin) + 2;
    }
    const std::size_t end = std::min({line.find("\\t", begin), line.find("\\n", begin), line.find('"', begin)});
    return line.substr(0, begin) + spoilt.value + line.substr(end);
}

/// How the log tells of a change refused for a number: a warning. A change whose form is wrong makes an error entry.
constexpr const char* NO_SENSE = "makes no sense";

/// Reel by reel, each from the top, as Lucky Dials names its symbols.
std::vector<std::string> symbolsOf(const sandbox::Spin& spin)
{
    static constexpr std::array NAMES{"rh",  "wild", "boat",  "car",  "holiday", "cash",
                                      "ace", "king", "queen", "jack", "seven",   "seven"};
    std::vector<std::string> names;
    for (const auto& reel : spin.window) {
        for (const int code : reel) {
            names.emplace_back(NAMES.at(static_cast<std::size_t>(code)));
        }
    }
    return names;
}

/// Reel by reel, each from the top, as the reels show them.
std::vector<std::string> shownSymbols(const ReelsWithSpinEffect& reels)
{
    std::vector<std::string> names;
    for (const auto& strip : reels.strips()) {
        for (std::size_t row = 1; row <= 3; ++row) {
            names.push_back(strip->symbolsOnStage()[row]->symbolName());
        }
    }
    return names;
}

/// The document of the player's spin is damaged on its way to the game, once the damage is armed.
class SpoiltSpinScenario : public testing_support::TableScenario {
protected:
    /// Plays the spin that the server has fixed, with the damage armed, and checks that the reels and the balance end
    /// as the server has them.
    void spinAndExpectTheServersResult()
    {
        _armed = true;
        spin();
        game.advance(3s);

        ASSERT_TRUE(_spoilt);
        EXPECT_EQ(shownSymbols(game.node<ReelsWithSpinEffect>("reels")), symbolsOf(seat().lastSpin));
        EXPECT_EQ(shownBalance(), std::floor(server.player().balance));
    }

    bool _armed = false;
    bool _spoilt = false;
};

/// The player's spin, which lands one scatter symbol, comes with one detail of one of its changes damaged.
class DamagedChangeScenario : public SpoiltSpinScenario, public testing::WithParamInterface<Spoilt> {
protected:
    void SetUp() override
    {
        testing_support::changePushLines(server, [this](std::string& line) {
            if (_armed && !_spoilt && line.starts_with("U,")) {
                if (auto damaged = withDetail(line, GetParam())) {
                    line = *std::move(damaged);
                    _spoilt = true;
                }
            }
        });
        sitDown();
    }
};

TEST_P(DamagedChangeScenario, TheChangeIsFetchedAgainAndTheSpinEndsAsTheServerHasIt)
{
    // A win tells the balance after the bet from the one after the spin.
    fixSpin([](const sandbox::Spin& spin) { return spin.scatters.size() == 1 && !spin.wins.empty(); });
    if (GetParam().logged != std::string_view(NO_SENSE)) {
        log.expectError(GetParam().logged);
    }
    spinAndExpectTheServersResult();
    EXPECT_EQ(game.node<Leaderboard>("leaderboard").gizmos().at(seat().number)->scatterCount(), seat().scatters);
    EXPECT_TRUE(log.contains(GetParam().logged));
    expectToFollowTheServer();
}

INSTANTIATE_TEST_SUITE_P(, DamagedChangeScenario,
                         testing::Values(Spoilt{"AStopPosition", "ReelsSpun", 0, "-1", NO_SENSE},
                                         Spoilt{"ASeat", "WheelsCollected", 0, "4294967296", NO_SENSE},
                                         Spoilt{"TheScattersCollected", "WheelsCollected", 1, "-1", NO_SENSE},
                                         Spoilt{"ABalance", "BS", 0, "-1", NO_SENSE},
                                         Spoilt{"AHugeBalance", "BS", 0, "1e308", NO_SENSE}),
                         [](const testing::TestParamInfo<Spoilt>& spoilt) { return std::string(spoilt.param.name); });

/// The document of the player's spin comes with the increment of its last change damaged to one that no increment is.
/// That change is left out, and asked for from the change before it.
class DamagedLastIncrementScenario : public SpoiltSpinScenario, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        testing_support::changePushLines(server, [this](std::string& line) {
            if (_armed && !_spoilt && line.starts_with("U,") && engine::contains(line, "\\tReelsSpun\\t")) {
                // The status text is the document's last field, and its last line is its last change.
                const std::size_t begin = line.rfind("\\n") + 2;
                line = line.substr(0, begin) + GetParam() + line.substr(line.find("\\t", begin));
                _spoilt = true;
            }
        });
        sitDown();
    }
};

TEST_P(DamagedLastIncrementScenario, TheSpinIsShownAsTheServerHasIt)
{
    fixSpin([](const sandbox::Spin& spin) { return !spin.wins.empty(); });
    spinAndExpectTheServersResult();
    EXPECT_TRUE(log.contains("Leaving out a change whose increment makes no sense"));
    expectToFollowTheServer();
}

INSTANTIATE_TEST_SUITE_P(, DamagedLastIncrementScenario, testing::Values("-1", "1e308"),
                         [](const testing::TestParamInfo<const char*>& increment) {
                             // A test's name holds letters and digits only.
                             return "Increment" + engine::replaceFirst(increment.param, "-", "Minus");
                         });

/// A last change below those before it is one that the table has handled, and it hides them, as the sequencing of
/// changes says. The spin ends without its result, and the table follows the server again.
using LoweredLastIncrementScenario = DamagedLastIncrementScenario;

TEST_P(LoweredLastIncrementScenario, TheSpinEndsAndTheTableFollowsTheServer)
{
    _armed = true;
    spin();
    EXPECT_TRUE(_spoilt);
    EXPECT_FALSE(log.contains("Leaving out a change whose increment makes no sense"));
    expectToFollowTheServer();
}

INSTANTIATE_TEST_SUITE_P(, LoweredLastIncrementScenario, testing::Values("0", "5"),
                         [](const testing::TestParamInfo<const char*>& increment) {
                             return "Increment" + std::string(increment.param);
                         });

using SilentTableScenario = testing_support::TableScenario;

/// A seated player who does not spin watches a house player collect scatter symbols, and the document that tells of it
/// comes with a countdown of weeks. Then the table says nothing, and a table that stays silent is asked what it did.
TEST_F(SilentTableScenario, ACountdownOfWeeksDoesNotKeepASilentTableFromBeingAsked)
{
    bool damaged = false;
    testing_support::changePushLines(server, [&damaged](std::string& line) {
        if (!damaged && line.starts_with("U,") && engine::contains(line, "WheelsCollected")) {
            line = withTimeout(line, "RaceToSit\\t30000\\t2000000000");
            damaged = true;
        }
    });
    sitDown();
    table().landScatters(*houseSeats().front(), 1);
    game.advance(5s);
    ASSERT_TRUE(damaged);
    EXPECT_TRUE(log.contains("time-out's remaining time"));

    server.forgetRequests();
    game.advance(80s);
    EXPECT_THAT(server.commandWords(), testing::Contains("ObserverGetStatus"));
    expectToFollowTheServer();
}

/// A pushed message of the player's item that makes no sense.
struct Pushed {
    const char* name;
    const char* type;
    const char* body;
};

void PrintTo(const Pushed& pushed, std::ostream* out)
{
    *out << pushed.name;
}

class DamagedPushedNumberScenario : public testing_support::TableScenario, public testing::WithParamInterface<Pushed> {
protected:
    void SetUp() override { sitDown(); }
};

TEST_P(DamagedPushedNumberScenario, TheBalanceAndTheLevelAreFetchedAndShown)
{
    server.pushToPlayer(GetParam().type, GetParam().body);
    game.advance(5s);

    EXPECT_EQ(shownBalance(), std::floor(server.player().balance));
    const PlayerPtr player = game.service<PlayerService>().player();
    EXPECT_EQ(player->balance(), server.player().balance);
    ASSERT_TRUE(player->level());
    EXPECT_EQ(player->level()->currentLevel, sandbox::Level::of(server.player().experience).number);
    expectToFollowTheServer();
}

INSTANTIATE_TEST_SUITE_P(, DamagedPushedNumberScenario,
                         testing::Values(Pushed{"ANegativeBalance", "PLAYER_BALANCE", R"({"balance":-1})"},
                                         Pushed{"AHugeBalance", "PLAYER_BALANCE", R"({"balance":1e308})"}),
                         [](const testing::TestParamInfo<Pushed>& pushed) { return std::string(pushed.param.name); });

/// A pushed level that is null or no number reads as level 0, which holds the player to the lowest steps of the bet,
/// and the server's next level lets the bet step again.
class DamagedPushedLevelScenario : public testing_support::TableScenario,
                                   public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        sitDown();
        // The client learns of the level only by asking for it again.
        server.player().experience = sandbox::Level::experienceFor(12);
    }

    std::string totalBetAfterRaising()
    {
        game.tap("increaseBetButton");
        game.advance(0.2s);
        return game.text("totalBet");
    }
};

TEST_P(DamagedPushedLevelScenario, TheLevelIsZeroUntilTheNextAndTheBetThenStepsAsFarAsItAllows)
{
    server.pushToPlayer("PLAYER_XP",
                        fmt::format(R"({{"level":{},"points":0,"toNextLevel":100,"gameType":"SLOTS"}})", GetParam()));
    game.advance(5s);

    const PlayerPtr player = game.service<PlayerService>().player();
    ASSERT_TRUE(player->level());
    EXPECT_EQ(player->level()->currentLevel, 0U);
    server.pushToPlayer("PLAYER_XP", R"({"level":12,"points":0,"toNextLevel":100,"gameType":"SLOTS"})");
    game.advance(1s);
    EXPECT_EQ(player->level()->currentLevel, 12U);
    EXPECT_EQ(totalBetAfterRaising(), "40");
    EXPECT_EQ(totalBetAfterRaising(), "100");
    EXPECT_EQ(totalBetAfterRaising(), "200");
    expectToFollowTheServer();
}

INSTANTIATE_TEST_SUITE_P(, DamagedPushedLevelScenario, testing::Values("null", R"("x")"),
                         [](const testing::TestParamInfo<const char*>& level) {
                             return level.index == 0 ? "Null" : "NoNumber";
                         });

/// The status that the table sends the player on entering comes with a seat that makes no sense, among those of the
/// players who sit there already. The changes from there on are asked for again, and they tell of every seat.
class DamagedInitialStatusScenario : public testing_support::TableScenario {};

TEST_F(DamagedInitialStatusScenario, TheChangesAreAskedForAgainAndEverySeatIsShown)
{
    bool spoilt = false;
    testing_support::changePushLines(server, [&spoilt](std::string& line) {
        if (!spoilt && line.starts_with("U,") && engine::contains(line, "INITIAL_GAME_STATUS")) {
            if (auto damaged = withDetail(line, Spoilt{"", "Players", 1, "4294967296", NO_SENSE})) {
                line = *std::move(damaged);
                spoilt = true;
            }
        }
    });
    sitDown();
    ASSERT_TRUE(spoilt);
    game.advance(5s);

    const auto& gizmos = game.node<Leaderboard>("leaderboard").gizmos();
    EXPECT_EQ(std::ranges::count_if(gizmos, [](const GizmoPtr& gizmo) { return !gizmo->vacant(); }),
              std::ranges::count_if(table().seats(), [](const sandbox::Seat& seat) { return seat.player != nullptr; }));
    expectToFollowTheServer();
}

}
}
