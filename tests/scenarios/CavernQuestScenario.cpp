#include "gamemodule/commands/BonusGameCommands.hpp"
#include "gamemodule/games/cavernQuest/bonus/CQBonusGame.hpp"
#include "gamemodule/messages/ConnectionButtonMessages.hpp"
#include "games/slots/leaderboard/Leaderboard.hpp"
#include "games/slots/reels/ReelsWithSpinEffect.hpp"
#include "infrastructure/services/Services.hpp"
#include "sandbox/server/tables/Show.hpp"
#include "tests/support/scenario/TableScenario.hpp"

#include <cmath>
#include <map>

namespace {

using namespace reelhaven;
using testing_support::Machine;
using Stage = sandbox::Show::Stage;
using Rounds = std::vector<std::string>;

const Rounds BY_LAND{"Spikes", "Boulder", "Tombs"};
const Rounds BY_WATER{"Crocodile", "Boulder", "Chalice"};

class CavernQuestScenario : public testing_support::TableScenario {
protected:
    CavernQuestScenario()
        : TableScenario(Machine::CavernQuest)
    {
    }

    /// The trap is option 0 in every round.
    void startQuest(const Rounds& rounds)
    {
        table().fixed = {.questRounds = rounds, .losingOptions = {0, 0, 0}};
        letTheHouseWinTheRace();
        waitForStage(Stage::Contest);
        letTheHouseQualify(1);
        game.advanceUntil([&] { return table().show().inBonus(); });
    }

    void sitDownWithABank()
    {
        sitDown();
        table().landScatters(seat(), 2);
        spin();
        ASSERT_GT(seat().bank, 0);
    }

    /// The first house player stays clear of the trap, so that the quest goes on.
    void waitForRound(const std::string& type)
    {
        game.waitUntilShown(type, 60s);
        table().pick(*houseSeats().front()->player, 1);
        game.advance(2.2s);
    }

    void pick(const std::string& type, int option)
    {
        waitForRound(type);
        game.tap(type + "/option" + std::to_string(option));
    }

    /// How far the two halves of the round's background reach over each other in the middle, in units.
    double backgroundOverlapOf(const std::string& type) const
    {
        const auto& scene = dynamic_cast<const engine::Sprite&>(*game.node<engine::Sprite>(type).childAt(0));
        double nearestRight = INFINITY;
        double farthestLeft = -INFINITY;
        for (const engine::NodePtr& half : scene.children()) {
            if (const engine::Rectangle box = half->bounds(); box.x <= 0 && box.right() >= 0) {
                nearestRight = std::min(nearestRight, box.right());
                farthestLeft = std::max(farthestLeft, box.x);
            }
        }
        return nearestRight - farthestLeft;
    }

    Leaderboard& leaderboard() { return game.node<Leaderboard>("leaderboard"); }
    ISlotsGizmo& ownGizmo() { return *leaderboard().gizmos().at(seat().number); }
    long picksSent() const { return std::ranges::count(server.commandWords(), "SelectLuckyPosition"); }

    void expectPlayResumes()
    {
        game.advanceUntil([&] { return !game.shows("bonusGame") && canSpin(); }, 120s);
        game.advance(8s);
        EXPECT_EQ(shownBalance(), std::floor(server.player().balance));
        EXPECT_EQ(engine::textToNumber(game.text("bonusBankPanel/value")), 0);
        EXPECT_TRUE(game.shows("reels"));
        expectEveryGizmoAtHome();

        const std::vector<std::string> names{"quest", "wild",    "mask_silver", "mask_gold", "ring", "chalis",
                                             "coin",  "compass", "map",         "hat",       "",     "gemstone"};
        spin();
        for (std::size_t reel = 0; reel < REEL_COUNT; ++reel) {
            const auto& shown = game.node<ReelsWithSpinEffect>("reels").strips()[reel]->symbolsOnStage();
            for (std::size_t row = 0; row < ROW_COUNT; ++row) {
                EXPECT_EQ(shown[row + 1]->symbolName(), names.at(seat().lastSpin.window[reel][row]));
            }
        }
    }
};

TEST_F(CavernQuestScenario, AWinnerPicksThroughAllFiveRoundsAndIsPaid)
{
    sitDown();
    std::map<std::string, double> overlaps;
    for (const Rounds& rounds : {BY_LAND, BY_WATER}) {
        seat().bank = 68.6;
        startQuest(rounds);
        const double balance = server.player().balance;
        for (const std::string& type : rounds) {
            pick(type, 1);
            overlaps[type] = backgroundOverlapOf(type);
            EXPECT_TRUE(game.shows(type + "/countdown"));
            game.waitUntilShown(type + "/win");
            EXPECT_TRUE(ownGizmo().visible());
        }
        EXPECT_TRUE(game.shows("gem"));
        game.waitUntilShown("bonusMap/total");
        game.advance(3s);
        EXPECT_THAT(game.texts("bonusMap"), testing::ElementsAre("68.6", "x60", "4,116"));
        EXPECT_NEAR(server.player().balance, balance + 4116, 0.01);
        expectPlayResumes();
    }
    EXPECT_EQ(picksSent(), 6);

    // Only these two backgrounds are drawn with their halves overlapping; the others meet edge to edge.
    using testing::DoubleNear;
    using testing::Pair;
    EXPECT_THAT(overlaps,
                testing::ElementsAre(Pair("Boulder", DoubleNear(1, 1e-9)), Pair("Chalice", DoubleNear(0, 1e-9)),
                                     Pair("Crocodile", DoubleNear(0, 1e-9)), Pair("Spikes", DoubleNear(0, 1e-9)),
                                     Pair("Tombs", DoubleNear(1, 1e-9))));
}

/// A cooldown of minutes that the first properties gave, armed when the results came, follows the table's own once
/// newer properties bring it, counted from the same results.
TEST_F(CavernQuestScenario, TheEndOfAQuestFollowsTheCooldownOfNewerProperties)
{
    table().propertyChanges.emplace_back("MILLIS_BONUS_ROUND_COOLDOWN", "300000");
    sitDown();
    seat().bank = 68.6;
    startQuest(BY_LAND);
    for (const std::string& type : BY_LAND) {
        pick(type, 1);
    }
    game.advanceUntil([&] { return game.node<CQBonusGame>("bonusGame").finalResultsReceived(); }, 60s);
    game.advance(6s);
    ASSERT_FALSE(game.shows("bonusMap/total"));

    Services::dispatcher().dispatch(ResumeButtonPressed{});
    game.waitUntilShown("bonusMap/total", 5s);
    game.advance(3s);
    EXPECT_THAT(game.texts("bonusMap"), testing::ElementsAre("68.6", "x60", "4,116"));
    expectPlayResumes();
}

/// The result on the map shows the multiplier of the newest properties, and the bonus bank that it makes of the
/// winnings.
TEST_F(CavernQuestScenario, TheResultShownFollowsTheMultiplierOfNewerProperties)
{
    table().propertyChanges.emplace_back("BONUS_GAME_GAMES", "Spikes,3,5,15\tBoulder,2,15,25\tTombs,2,25,30");
    sitDown();
    seat().bank = 68.6;
    startQuest(BY_LAND);
    for (const std::string& type : BY_LAND) {
        pick(type, 1);
    }
    game.waitUntilShown("bonusMap/total", 60s);
    ASSERT_THAT(game.texts("bonusMap"), testing::ElementsAre("137.2", "x30", "4,116"));

    Services::dispatcher().dispatch(ResumeButtonPressed{});
    game.advance(1s);
    EXPECT_THAT(game.texts("bonusMap"), testing::ElementsAre("68.6", "x60", "4,116"));
    expectPlayResumes();
}

TEST_F(CavernQuestScenario, AnEliminatedPlayerWatchesTheRestAndGetsTheLosingMultiplier)
{
    sitDownWithABank();
    startQuest(BY_WATER);
    pick("Crocodile", 0);
    game.waitUntilShown("niceTry");
    game.advance(0.5s);
    EXPECT_FALSE(ownGizmo().visible());

    for (const std::string type : {"Boulder", "Chalice"}) {
        waitForRound(type);
        EXPECT_FALSE(game.shows("countdown") || game.shows("prompt") || ownGizmo().visible());
        game.tapAt(game.node(type + "/option1").localToGlobal({225, 150}));
    }
    EXPECT_EQ(picksSent(), 1);
    EXPECT_EQ(game.node<engine::Image>("destination2").texture()->name, "bonus_chalise_off");

    game.waitUntilShown("bonusMap/total", 60s);
    game.advance(3s);
    EXPECT_EQ(game.text("bonusMap/multiplier"), "x5");
    expectPlayResumes();
}

TEST_F(CavernQuestScenario, TheRaceAndTheStarPlayerAreAnnouncedOnceTheReelsStand)
{
    sitDown();
    seat().scatters = sandbox::SCATTERS_TO_UNLOCK;
    table().landScatters(seat(), 1);
    game.tap("spinButton");
    waitForStage(Stage::Contest);
    waitForSpinToEnd();
    game.advance(3s);
    EXPECT_NEAR(engine::textToNumber(game.text("bonusBankPanel/value")), seat().bank, 0.1);

    table().landScatters(seat(), 3);
    game.tap("spinButton");
    game.advanceUntil([&] { return ownGizmo().isStarPlayerInBonusRound(); });
    EXPECT_FALSE(game.node<ReelsWithSpinEffect>("reels").isSpinInProgress());
    EXPECT_FALSE(canSpin());

    // The server picks for a player who does not.
    expectPlayResumes();
    EXPECT_EQ(picksSent(), 0);
}

TEST_F(CavernQuestScenario, ALateJoinerWatchesWithoutAPart)
{
    startQuest(BY_LAND);
    game.advance(9s);
    table().pick(*houseSeats().front()->player, 1);
    sitDown();
    waitForRound("Boulder");
    EXPECT_FALSE(game.shows("prompt") || canSpin());
    expectPlayResumes();
    EXPECT_EQ(picksSent(), 0);
}

TEST_F(CavernQuestScenario, APickThatCannotBeSentMayBeMadeAgain)
{
    sitDownWithABank();
    startQuest(BY_WATER);
    waitForRound("Crocodile");
    const engine::Point inRow = ownGizmo().position();
    log.allowErrors("Error sending game command");
    server.fail("").whenBodyHas("SelectLuckyPosition");
    game.tap("option0");
    game.advanceUntil([&] { return picksSent() == 4; });
    game.advance(0.5s);
    EXPECT_EQ(ownGizmo().position(), inRow);

    server.behave();
    game.tap("option2");
    game.waitUntilShown("win");
    EXPECT_EQ(picksSent(), 5);
}

TEST_F(CavernQuestScenario, ANewGameAtAnyStageGivesTheTableBack)
{
    sitDown();
    letTheHouseWinTheRace();
    waitForStage(Stage::Contest);
    table().startGame();
    expectPlayResumes();

    // In the intro, as the reels slide out, before the map, under it, while gizmos travel, and as the trap is sprung.
    for (const engine::Seconds time : {1.0s, 3.4s, 5.0s, 10.0s, 13.0s, 21.0s, 23.0s}) {
        SCOPED_TRACE(time.count());
        startQuest(BY_WATER);
        game.advance(time);
        table().startGame();
        expectPlayResumes();
    }
}

TEST_F(CavernQuestScenario, TheTorchesFallSilentWhenTheirRoundIsCutShort)
{
    const auto fire = testing::Contains("CavernQuestBonusBoulderFire");
    sitDown();
    startQuest(BY_LAND);
    pick("Spikes", 1);
    waitForRound("Boulder");
    EXPECT_THAT(runtime.audio.playing(), fire);

    table().startGame();
    game.advanceUntil([&] { return !game.shows("bonusGame"); });
    EXPECT_THAT(runtime.audio.playing(), testing::Not(fire));
}

TEST_F(CavernQuestScenario, ABadRoundOrderLeavesTheTablePlayable)
{
    sitDown();
    log.allowErrors("Bonus game Lava does not exist");
    table().feed().announce({"BonusGameStarted", 0, "Spikes|Lava|Tombs"});
    table().feed().flush();
    game.advance(5s);
    expectPlayResumes();
}

TEST_F(CavernQuestScenario, NumbersOutOfRangeAndUnknownRoundsHarmNothing)
{
    sitDown();
    const std::int32_t own = seat().number;
    OrvaneMessageDispatcher& dispatcher = Services::dispatcher();
    dispatcher.dispatch(BonusGameStartedCommand{.starPlayerSeat = 99, .bonusRoundsOrder = BY_LAND});
    dispatcher.dispatch(SelectLuckyPositionCommand{
        .bonusRoundType = "Lava", .winnerSeatNumbers = {-1, 11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}});
    dispatcher.dispatch(LuckyPositionSelectedCommand{.seatNumber = 11, .option = 0});
    dispatcher.dispatch(LuckyPositionSelectedCommand{.seatNumber = own, .option = 2});
    game.advance(5s);
    EXPECT_TRUE(game.shows("Tombs/prompt"));
    EXPECT_FALSE(game.shows("countdown"));
    for (const GizmoPtr& gizmo : leaderboard().gizmos()) {
        EXPECT_GE(gizmo->globalBounds().x, 0);
    }

    dispatcher.dispatch(BonusRoundResultsCommand{.losingOption = -3, .winnerSeatNumbers = {own}});
    game.waitUntilShown("win");
    dispatcher.dispatch(BonusGameResultsCommand{.winners = {{"Lava", true, own, 1234.5}}});
    game.waitUntilShown("bonusMap/total");
    game.advance(3s);
    EXPECT_THAT(game.texts("bonusMap"), testing::ElementsAre("1,235"));
    table().startGame();
    expectPlayResumes();
}

TEST_F(CavernQuestScenario, LeavingInMidRoundLeavesNothingBehind)
{
    for (const Rounds& rounds : {BY_LAND, BY_WATER}) {
        table().startGame();
        sitDown();
        game.hold("spinButton", 1.5s);
        startQuest(rounds);
        pick(rounds.front(), 1);
        leaveTable();
        server.forgetRequests();
        game.advance(40s);
        EXPECT_THAT(server.commandWords(), testing::IsEmpty());
    }
}

class CavernQuestScreens : public CavernQuestScenario {
protected:
    void shoot(engine::Seconds wait, const std::string& name)
    {
        game.advance(wait);
        game.screenshot("cavern-quest-" + name);
    }

    /// The trap is sprung 1.3 s after the clock has gone.
    void playRound(const std::string& type, const std::string& name, int option, engine::Seconds trapTime)
    {
        waitForRound(type);
        shoot(0s, name);
        game.tap(type + "/option" + std::to_string(option));
        shoot(0.4s, name + "-picked");
        game.advanceUntil([&] { return !game.shows(type + "/countdown"); });
        shoot(1.3s + trapTime, name + "-trap");
        shoot(1s, name + "-outcome");
    }
};

TEST_F(CavernQuestScreens, TheMachine)
{
    sitDown();
    shoot(1.5s, "banner");
    shoot(5s, "reels");
    fixSpin([](const sandbox::Spin& each) { return each.scatters.size() == 1 && each.wins.size() >= 3; });
    spin();
    shoot(0.45s, "win");
    fixSpin([](const sandbox::Spin& each) { return each.totalPay() >= 400; });
    spin();
    shoot(1.2s, "big-win");
    game.advance(3s);
    letTheHouseWinTheRace();
    shoot(2s, "race-won");
    game.advance(5s);
    game.tap("optionsButton");
    game.advance(1s);
    game.tap("infoButton");
    shoot(2.5s, "pay-table");
    game.tap("winLinesTab");
    shoot(3s, "win-lines");
}

TEST_F(CavernQuestScreens, SpikesBoulderAndTombs)
{
    sitDownWithABank();
    startQuest(BY_LAND);
    game.waitUntilShown("bonusMap");
    shoot(1s, "map");
    playRound("Spikes", "spikes", 1, 0.5s);
    playRound("Boulder", "boulder", 1, 0.9s);
    playRound("Tombs", "tombs", 1, 1.1s);
    game.waitUntilShown("bonusMap/total");
    shoot(3.2s, "result");
}

TEST_F(CavernQuestScreens, CrocodileAndChalice)
{
    sitDownWithABank();
    startQuest(BY_WATER);
    playRound("Crocodile", "crocodile", 2, 1.33s);
    pick("Boulder", 1);
    game.waitUntilShown("Chalice", 60s);
    shoot(0s, "map-route");
    playRound("Chalice", "chalice", 1, 1s);
}

TEST_F(CavernQuestScreens, Eliminated)
{
    sitDownWithABank();
    startQuest(BY_LAND);
    pick("Spikes", 0);
    game.waitUntilShown("niceTry");
    shoot(0.8s, "nice-try");
    waitForRound("Boulder");
    shoot(1s, "watching");
}

}

/// A request that the client gave up on, such as a search for a table, may still reach the server, which then takes
/// the player from the table without a word to the client while a show is under way there. It may do so at any step of
/// the show, also where its last status set no countdown, and the client may have to ask more than once.
struct TakenFromTheShow {
    const char* name;
    /// After the first round has been shown.
    engine::Seconds intoTheRound;
    int failedAsks = 0;
    /// The application is in the background meanwhile, and the ask as it comes back fails too.
    bool inTheBackground = false;
};

class TakenFromTheShowScenario : public CavernQuestScenario, public testing::WithParamInterface<TakenFromTheShow> {};

TEST_P(TakenFromTheShowScenario, TheShowStillEnds)
{
    sitDown();
    startQuest(BY_LAND);
    game.waitUntilShown("Spikes", 60s);
    game.advance(GetParam().intoTheRound);
    if (GetParam().inTheBackground) {
        game.deactivate();
        game.advance(1s);
    }
    table().leave(server.player());
    if (GetParam().failedAsks > 0) {
        log.allowErrors("Error sending game command");
        server.fail("").whenBodyHas("ObserverGetStatus").times(GetParam().failedAsks);
    }
    if (GetParam().inTheBackground) {
        game.advance(30s);
        game.activate();
    }
    // The show is over once the player can spin again, or has been sent to the lobby.
    game.advanceUntil([&] { return !game.shows("bonusGame") && (game.canTap("spinButton") || game.shows("lobby")); },
                      600s);
    leaveTable();
    sitDown();
    // Back at the table, the player may find the show still under way, this time taking part in it.
    game.advanceUntil([&] { return game.canTap("spinButton"); }, 300s);
    expectToFollowTheServer();
}

INSTANTIATE_TEST_SUITE_P(CavernQuestScenario, TakenFromTheShowScenario,
                         testing::Values(TakenFromTheShow{"DuringACountdown", 0s},
                                         TakenFromTheShow{"InThePauseAfterTheResults", 15.5s},
                                         TakenFromTheShow{"WhileTheAskingFails", 0s, 3},
                                         TakenFromTheShow{"InTheBackground", 0s, 1, true}),
                         [](const auto& row) { return std::string(row.param.name); });

/// A table where nothing happens is asked for its status now and then, and less and less often.
TEST_F(CavernQuestScenario, AQuietTableIsAskedForItsStatusLessAndLessOften)
{
    table().setHouseSpinning(false);
    sitDown();
    server.forgetRequests();
    game.advance(600s);
    // After 60, 180 and 420 s of silence.
    EXPECT_EQ(std::ranges::count(server.commandWords(), "ObserverGetStatus"), 3);
    expectToFollowTheServer();
}

/// A watch on a table's silence asks nothing of it once the player has left, even when the player sits down at that
/// same table again and its first status is slow to come: the changes would be counted from those of the stay before.
TEST_F(CavernQuestScenario, ATableLeftAndTakenAgainIsAskedNothingForTheStayBefore)
{
    sitDown();
    // The table's first status said that it expects to be heard from within a minute.
    game.advance(45s);
    leaveTable();
    log.allowErrors("Failed to receive the initial game status");
    server.hang("").whenBodyHas("InitialGetStatus").times(2);
    server.forgetRequests();
    game.choose(Machine::CavernQuest);
    // Nor is it asked, before its first status, for what the stream missed meanwhile.
    game.advanceUntil([&] { return server.count("game/send-command") > 0; }, 30s);
    server.dropStream();
    game.advanceUntil([&] { return game.shows("gameView") && !game.shows("iris") && canSpin(); }, 60s);
    EXPECT_EQ(std::ranges::count(server.commandWords(), "InitialGetStatus"), 3);
    EXPECT_EQ(std::ranges::count(server.commandWords(), "ObserverGetStatus"), 0);
    expectToFollowTheServer();
}
