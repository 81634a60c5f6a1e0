/*
 * Plays the slot game through taps, holds and passing time against a sandbox table server, and
 * checks that reels, balance and popups end up where the server's state says. The fixture sits the
 * player down before each test and turns both sides into plain lists of symbol names, so that what
 * is drawn can be compared with what was paid. Tests usually prepare the server first (fixed
 * stops, swallowed or delayed commands), then act, then let time pass, and only then compare. The
 * later screen tests take screenshots at chosen moments.
 */
#include "engine/runtime/Gpu.hpp"
#include "gamemodule/components/RHPopupManager.hpp"
#include "gamemodule/games/carnivalLoops/CLGameConfig.hpp"
#include "gamemodule/messages/ConnectionButtonMessages.hpp"
#include "games/slots/leaderboard/Leaderboard.hpp"
#include "games/slots/reels/ReelsWithSpinEffect.hpp"
#include "games/trellion/resources/AssetMessages.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/table/TableService.hpp"
#include "tests/support/scenario/TableScenario.hpp"

namespace {

using namespace reelhaven;
using namespace testing;
using sandbox::Spin;
using testing_support::Machine;

/// Reel by reel, each from the top.
using Symbols = std::vector<std::string>;

class SpinScenario : public testing_support::TableScenario {
protected:
    explicit SpinScenario(Machine machine = Machine::LuckyDials)
        : TableScenario(machine)
    {
    }

    // Each test starts seated at a table. Those that need the lobby first call leaveTable()
    // themselves.
    void SetUp() override { sitDown(); }

    // Reads rows 1 to 3 of each strip and leaves out row 0. The order, reel by reel and top to
    // bottom, must match symbolsOf(), because the lists are compared position by position.
    Symbols shownSymbols() const
    {
        Symbols names;
        for (const auto& strip : game.node<ReelsWithSpinEffect>("reels").strips()) {
            for (std::size_t row = 1; row <= 3; ++row) {
                names.push_back(strip->symbolsOnStage()[row]->symbolName());
            }
        }
        return names;
    }

    // Turns the codes in a spin's window into the names that the reels' symbols carry, using the
    // table of the machine being played. A code beyond the table makes at() throw, and so does a
    // negative one, which the cast turns into a huge index.
    Symbols symbolsOf(const Spin& spin)
    {
        // The position is the symbol code. Codes 10 and 11 share the name "seven", so a comparison
        // by name does not tell them apart.
        static constexpr std::array NAMES{"rh",  "wild", "boat",  "car",  "holiday", "cash",
                                          "ace", "king", "queen", "jack", "seven",   "seven"};
        static const std::vector<std::string> CARNIVAL_NAMES = CLGameConfig().symbolNames;
        const bool carnival = table().machine().family == Machine::CarnivalLoops;
        Symbols names;
        for (const auto& reel : spin.window) {
            for (const int code : reel) {
                const auto index = static_cast<std::size_t>(code);
                names.emplace_back(carnival ? CARNIVAL_NAMES.at(index) : NAMES.at(index));
            }
        }
        return names;
    }

    // Reflects the last spin settled at the seat. A swallowed bet settles nothing, so tests
    // without an answer compare with neutralSymbols() instead.
    Symbols serverSymbols() { return symbolsOf(seat().lastSpin); }

    /// Spins while the server takes the bet and the status requests and answers neither, until the spin is given up.
    void spinIntoASilentServer()
    {
        // Both commands must be swallowed: an answered status request could still tell the client
        // how things stand.
        server.swallow("Bet", "ObserverGetStatus");
        game.tap("spinButton");
        game.advance(10s);
        // The whole list has to match, so the record must hold no earlier command when this helper
        // is called. One bet is followed by two status requests and no more.
        EXPECT_THAT(server.commandWords(), ElementsAre("Bet", "ObserverGetStatus", "ObserverGetStatus"));
        EXPECT_TRUE(canSpin());
        EXPECT_EQ(shownSymbols(), neutralSymbols());
    }
    // What the reels rest on when a spin ends without a result: stops 0, 3, 3, 0, 0 on the
    // machine's first set of strips, independent of anything the server has spun.
    Symbols neutralSymbols() { return symbolsOf(Spin::at({0, 3, 3, 0, 0}, table().machine().strips, {})); }
    // Counts the bets in the server's current record of commands, which forgetRequests() clears.
    long bets() const { return std::ranges::count(server.commandWords(), "Bet"); }
    bool hears(const std::string& part) const { return Value(runtime.audio.playing(), Contains(HasSubstr(part))); }
    static bool popupOpen(std::string_view type) { return PopupManager::getInstance().getPopupByType(type) != nullptr; }
};

TEST_F(SpinScenario, AfterEverySpinTheSymbolsAndTheBalanceAreTheServers)
{
    for (int spins = 0; spins < 150; ++spins) {
        // A new game every few spins keeps the race from ever being won.
        if (spins % 5 == 0) {
            table().startGame();
        }
        spin();
        game.advance(2s);
        ASSERT_EQ(shownSymbols(), serverSymbols()) << "spin " << spins;
        // The display is expected to drop the fraction of the server's balance, hence the floor.
        ASSERT_EQ(shownBalance(), std::floor(server.player().balance)) << "spin " << spins;
        // A popup that one spin brought up would otherwise still be open during the next.
        PopupManager::getInstance().closeAllPopups();
    }
    EXPECT_EQ(bets(), 150);
    // A status request is the client's way of asking after a missing answer, so none may appear
    // when every bet is answered.
    EXPECT_THAT(server.commandWords(), Not(Contains("ObserverGetStatus")));
}

TEST_F(SpinScenario, TheEndsOfTheStripsWrapAround)
{
    const auto& strips = table().machine().strips;
    // Stops at both ends of the strips: the last, next to last and third from last positions, and
    // 0 and 1. A window of three rows then has to be put together from the end and the beginning
    // of a strip.
    seat().fixedStops.push_back({strips[0].size() - 1, strips[1].size() - 2, 0, 1, strips[4].size() - 3});
    spin();
    EXPECT_EQ(shownSymbols(), serverSymbols());
}

TEST_F(SpinScenario, StallsDoNotChangeWhereTheReelsRest)
{
    game.tap("spinButton");
    for (int stalls = 0; stalls < 20; ++stalls) {
        // Each pass jumps the clock by 0.45 s for a single update, so the reels must cope with
        // large steps. Twenty passes make 9 s, enough for the spin to finish.
        clock.advance(0.45s);
        loop.update();
    }
    EXPECT_TRUE(canSpin());
    EXPECT_EQ(shownSymbols(), serverSymbols());
}

TEST_F(SpinScenario, AWinIsKeptSecretUntilTheReelsStopAndThenDrawn)
{
    // Three wins give several lines to draw, and a pay of at least 100 brings up the big win as
    // well.
    fixSpin([](const Spin& spin) { return spin.wins.size() == 3 && spin.totalPay() >= 100; });
    const double before = shownBalance();
    game.tap("increaseBetButton");
    // The first tap on the reels starts the spin. The second, a second later, must not place
    // another bet, which the single command expected below confirms.
    game.tap("reelsButton");
    game.advance(1s);
    game.tap("reelsButton");
    EXPECT_THAT(server.commands(), ElementsAre(HasSubstr("|Bet|2|20")));
    // The stake leaves the balance at once: bet 2 on 20 lines is 40. The win must not show yet,
    // although the server has already settled it.
    EXPECT_EQ(shownBalance(), before - 40);

    waitForSpinToEnd();
    game.advance(0.7s);
    for (const Spin::LineWin& win : seat().lastSpin.wins) {
        EXPECT_TRUE(game.shows("winline" + std::to_string(win.line + 1)));
    }
    EXPECT_TRUE(game.shows("bigWin"));

    game.advance(3s);
    EXPECT_FALSE(game.shows("bigWin"));
    EXPECT_FALSE(game.shows("winline" + std::to_string(seat().lastSpin.wins[0].line + 1)));
    EXPECT_EQ(shownBalance(), server.player().balance);
}

TEST_F(SpinScenario, WheelsFlyToTheOwnSeatWhichRisesToTheTop)
{
    // Gizmos are looked up by seat number, not by rank, so this reference still means the own seat
    // after the leaderboard has reordered.
    const ISlotsGizmo& own = *game.node<Leaderboard>("leaderboard").gizmos().at(seat().number);
    table().landScatters(seat(), 2);
    game.tap("spinButton");
    game.advance(1s);
    // The server already knows of the two wheels here; showing them while the reels turn would
    // give the result away.
    EXPECT_EQ(own.scatterCount(), 0);

    waitForSpinToEnd();
    // The count is up as soon as the spin ends, while the wheels are still in the air.
    EXPECT_EQ(own.scatterCount(), 2);
    EXPECT_TRUE(game.shows("flyingScatter"));
    game.advance(5s);
    EXPECT_FALSE(game.shows("flyingScatter"));
    EXPECT_EQ(own.rank(), 0);
    EXPECT_EQ(game.text("bonusBankPanel/value"), "1.6");
}

TEST_F(SpinScenario, AutoSpinGoesOnUntilItIsStopped)
{
    // Holding the button for 1.2 s starts auto spin, where a tap would start a single one.
    game.hold("spinButton", 1.2s);
    game.advanceUntil([this] { return bets() == 3; });
    game.tap("spinButton");
    // Long enough for further spins to start if the tap had not ended auto spin, so the count
    // staying at 3 means something.
    game.advance(15s);
    EXPECT_EQ(bets(), 3);
    EXPECT_TRUE(canSpin());
    EXPECT_EQ(shownSymbols(), serverSymbols());
}

TEST_F(SpinScenario, GoingToTheBackgroundEndsAutoSpin)
{
    game.hold("spinButton", 1.2s);
    game.deactivate();
    game.advance(1s);
    game.activate();
    EXPECT_TRUE(popupOpen(PopupManager::RECONNECTING_GAME));
    game.advance(20s);
    EXPECT_EQ(bets(), 1);
    EXPECT_TRUE(canSpin());
}

TEST_F(SpinScenario, SilentServerIsAskedTwiceAndTheSpinEnds)
{
    spinIntoASilentServer();
    // One unanswered spin is not enough for the warning; it takes a second in a row.
    EXPECT_FALSE(game.shows("poorConnection"));
}

TEST_F(SpinScenario, TheSecondUnansweredSpinWarnsAndTheThirdEndsAutoSpin)
{
    server.swallow("Bet", "ObserverGetStatus");
    game.hold("spinButton", 1.2s);
    game.waitUntilShown("poorConnection");
    EXPECT_EQ(bets(), 2);
    // A spin is given up after about 6 s, so 40 s would leave room for several more bets. The
    // count stops at 3 because the third failure ends auto spin.
    game.advance(40s);
    EXPECT_EQ(bets(), 3);
    EXPECT_FALSE(game.shows("poorConnection"));
    EXPECT_TRUE(canSpin());
}

TEST_F(SpinScenario, AnAnswerAfterTheSpinWasGivenUpStillReachesTheReels)
{
    server.swallow("Bet", "ObserverGetStatus");
    spin();
    // Places the bet directly at the table, past the swallowed command, so its result reaches a
    // client that has already given up on the spin.
    table().bet(server.player(), 1, 20);
    game.advance(6s);
    EXPECT_EQ(shownSymbols(), serverSymbols());
    EXPECT_EQ(shownBalance(), server.player().balance);
}

class CarnivalSpinScenario : public SpinScenario {
protected:
    CarnivalSpinScenario()
        : SpinScenario(Machine::CarnivalLoops)
    {
    }
};

TEST_F(CarnivalSpinScenario, AnAnswerAfterTheGiveUpThatEndsTheRaceWaitsForTheReelsToStop)
{
    // Taken before the race ends and used throughout, to see when the client, not the server,
    // counts the wheels.
    const ISlotsGizmo& own = *game.node<Leaderboard>("leaderboard").gizmos().at(seat().number);
    server.swallow("Bet", "ObserverGetStatus");
    seat().scatters = sandbox::SCATTERS_TO_UNLOCK - 1;
    // The twentieth scatter symbol, on stops where the second phase's strips show other symbols.
    fixSpin([this](const Spin& spin) {
        // The window must differ between the two sets of strips; otherwise reels that changed to
        // the second set too early would show the same symbols and pass unnoticed.
        return spin.scatters.size() == 1 &&
               Spin::at(spin.stops, table().machine().secondStrips, {}).window != spin.window;
    });
    spin();
    ASSERT_EQ(shownSymbols(), neutralSymbols());

    // Its changes and the end of the race all at once, while the reels rest.
    table().bet(server.player(), 1, 20);
    game.advance(1s);
    EXPECT_FALSE(canSpin());
    // The seat already holds enough wheels to end the race, but neither the count nor the
    // announcement may run ahead of the reels, which have started turning again.
    EXPECT_EQ(own.scatterCount(), 0);
    EXPECT_FALSE(game.showsText("collected 20 wheels"));

    const auto& reels = game.node<ReelsWithSpinEffect>("reels");
    game.advanceUntil([&] { return !reels.isSpinInProgress(); });
    EXPECT_EQ(shownSymbols(), serverSymbols());
    EXPECT_EQ(own.scatterCount(), sandbox::SCATTERS_TO_UNLOCK);
    game.advance(1s);
    EXPECT_TRUE(game.showsText("You collected 20 wheels"));
    // The reels have stopped, but the show for the end of the race still keeps the player from
    // spinning.
    EXPECT_FALSE(canSpin());
    waitForSpinToEnd();
    EXPECT_EQ(shownSymbols(), serverSymbols());
}

TEST_F(CarnivalSpinScenario, ALateAnswerDuringTheRacesEndKeepsThePanelOffUntilBothAreOver)
{
    const auto& reels = game.node<ReelsWithSpinEffect>("reels");
    server.swallow("Bet", "ObserverGetStatus");
    // Soon after the race ends the reels stop while the show still runs; late in it the show ends while they turn.
    for (const engine::Seconds answer : {0.5s, 3.5s}) {
        table().startGame();
        spin();
        letTheHouseWinTheRace();
        game.advanceUntil([this] { return game.showsText("collected 20 wheels"); });
        const engine::Seconds raceEnd = clock.monotonic();
        game.advance(answer);
        table().bet(server.player(), 1, 20);
        game.advanceUntil([&] {
            // Either condition can be the last to be met. With an answer after 0.5 s the reels are
            // done early and the 3.9 s of the show decide; with one after 3.5 s the reels are
            // still turning when the show ends, and they decide.
            if (canSpin()) {
                EXPECT_FALSE(reels.isSpinInProgress()) << answer.count();
                EXPECT_GE(clock.monotonic() - raceEnd, 3.9s) << answer.count();
            }
            return canSpin();
        });
    }
}

TEST_F(SpinScenario, AStopLeftFromBeforeDoesNotEndTheNextSpinsWait)
{
    // An error between spins stops the resting reels a moment later; a spin started in that moment keeps its checks.
    log.expectError("Unable to bet");
    server.pushToPlayer("ERROR", R"({"message":{"message":"Unable to bet, betting is not allowed now"}})");
    // Kept short so that the stop is still pending when the next spin starts. A longer wait would
    // let it run out on the resting reels and test nothing.
    game.advance(0.1s);
    // The refusal also has the table asked for its properties again.
    EXPECT_THAT(server.commandWords(), ElementsAre("InitialGetStatus"));
    // Drops the InitialGetStatus just checked, since the helper below compares the complete list
    // of commands.
    server.forgetRequests();
    spinIntoASilentServer();
}

TEST_F(SpinScenario, AnAnswerWhileTheReelsStopOnTheNeutralPositionsStillReachesThem)
{
    server.swallow("Bet", "ObserverGetStatus");
    game.tap("spinButton");
    // The spin is given up at 6 s and its reels begin to stop 0.6 s later.
    game.advance(6.7s);
    // Arrives at 6.7 s, about 0.1 s after the reels began to stop, so they are already heading for
    // the neutral positions and have to be sent elsewhere.
    table().bet(server.player(), 1, 20);
    game.advance(0.1s);
    EXPECT_FALSE(canSpin());
    waitForSpinToEnd();
    EXPECT_EQ(shownSymbols(), serverSymbols());
    game.advance(5s);
    EXPECT_EQ(shownBalance(), server.player().balance);
}

TEST_F(SpinScenario, ARefusedBetEndsTheSpinAndAutoSpin)
{
    // Less than the 20 that a bet of 1 on 20 lines costs, so the server refuses it.
    server.player().balance = 5;
    game.hold("spinButton", 1.2s);
    game.advance(10s);
    // A refusal is an answer: no status request follows it, and no second bet from auto spin.
    EXPECT_THAT(server.commandWords(), ElementsAre("Bet"));
    EXPECT_TRUE(canSpin());
    EXPECT_EQ(shownSymbols(), neutralSymbols());
}

TEST_F(SpinScenario, AClosedTableSaysSo)
{
    log.expectError("Unhandled game error");
    // An error without a text is logged but must not be taken for a closed table. Only the push
    // with "Table closed" brings up the maintenance popup.
    server.pushToPlayer("ERROR", R"({"message":{}})");
    game.advance(1s);
    EXPECT_FALSE(popupOpen(PopupManager::MAINTENANCE_POPUP));
    server.pushToPlayer("ERROR", R"({"message":{"message":"Table closed"}})");
    game.advance(1s);
    EXPECT_TRUE(popupOpen(PopupManager::MAINTENANCE_POPUP));
}

TEST_F(SpinScenario, ADroppedStreamEndsAutoSpinOnTheSymbolsThatWerePaid)
{
    log.expectError("disconnected unexpectedly");
    game.hold("spinButton", 1.2s);
    game.advance(0.5s);
    // By now the held button has placed its bet, so there is a paid result that the reels must
    // still end on.
    server.endStream();
    game.advance(20s);
    EXPECT_EQ(bets(), 1);
    EXPECT_EQ(shownSymbols(), serverSymbols());

    // The error has to be confirmed before the table can be played again; the spin after it shows
    // that the client has recovered.
    game.tap("ERROR/button_confirm");
    game.waitUntilTappable("spinButton");
    spin();
    EXPECT_EQ(bets(), 2);
    EXPECT_EQ(shownSymbols(), serverSymbols());
}

TEST_F(SpinScenario, AResultThatADroppedStreamLostIsFetchedAgain)
{
    // Done before the tap, so the result of this spin is what gets lost and the client has to ask
    // for it.
    server.dropStream();
    game.tap("spinButton");
    game.advance(20s);
    EXPECT_TRUE(canSpin());
    EXPECT_EQ(shownSymbols(), serverSymbols());
    EXPECT_EQ(shownBalance(), server.player().balance);
}

TEST_F(SpinScenario, OnlyTheOwnKickLeadsBackToTheLobby)
{
    const auto other =
        std::ranges::find_if(table().seats(), [](auto& seat) { return seat.player && seat.player->house; });
    // Somebody else's kick comes first: it must empty that seat without telling the player that
    // they were kicked.
    table().kick(*other->player);
    game.advance(1s);
    EXPECT_TRUE(game.node<Leaderboard>("leaderboard").gizmos().at(other->number)->vacant());
    EXPECT_FALSE(popupOpen(RHPopupManager::KICKED_NOTIFICATION));

    table().kick(server.player());
    game.advance(1s);
    EXPECT_TRUE(popupOpen(RHPopupManager::KICKED_NOTIFICATION));
    game.waitUntilTappable("carousel");
    EXPECT_FALSE(game.shows("gameView"));

    // The table that the player was kicked from is asked nothing from the lobby, however long it stays silent.
    server.forgetRequests();
    game.advance(600s);
    EXPECT_EQ(std::ranges::count(server.commandWords(), "ObserverGetStatus"), 0);
}

/// Whatever takes the player from a machine to the lobby while a table is still being looked for, the table that the
/// search finds afterwards seats nobody, and the player plays on from the lobby.
TEST_F(SpinScenario, TheLobbyCallsOffTheSearchForATableWhateverLeadsThere)
{
    leaveTable();
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"the button of the popup that says the connection is back",
         [] { Services::dispatcher().dispatch(ResumeButtonPressed{}); }},
        {"the display starting over", [this] { runtime.gpu.surfaceError.emit(engine::Gpu::CONTEXT_NOT_AVAILABLE); }},
    };
    for (const auto& [way, sendToTheLobby] : ways) {
        // Only the first search is slow, so the visit at the end of the test finds its table
        // without delay.
        server.delay("table/locate", 10s).once();
        server.forgetRequests();
        game.choose(Machine::LuckyDials);
        // Waits until the search is really under way; leaving earlier would leave nothing to call
        // off.
        game.advanceUntil([&] { return server.count("table/locate") == 1; }, 30s);
        sendToTheLobby();
        // Outlasts the 10 s delay, so the late answer has arrived by the time of the checks. It
        // must open no game view, send no command and start no second search.
        game.advance(12s);
        PopupManager::getInstance().closeAllPopups();
        game.waitUntilTappable("carousel");
        EXPECT_FALSE(game.shows("gameView")) << way;
        EXPECT_FALSE(Services::tableService().isPlayerAtTable()) << way;
        EXPECT_EQ(server.count("table/locate"), 1) << way;
        EXPECT_THAT(server.commandWords(), IsEmpty()) << way;
    }
    sitDown();
    expectToFollowTheServer();
}

/// The table's first status comes, but the answer to the request for it is lost: the player plays on at the table.
TEST_F(SpinScenario, AFirstStatusWhoseRequestLostItsAnswerStartsTheTable)
{
    leaveTable();
    log.allowErrors("Error sending game command");
    server.loseAnswer("game/send-command").whenBodyHas("InitialGetStatus").once();
    game.enter(Machine::LuckyDials);
    game.advance(10s);
    EXPECT_FALSE(popupOpen(PopupManager::ERROR_TABLE_NOT_FOUND));
    ASSERT_TRUE(game.shows("gameView"));
    expectToFollowTheServer();
}

TEST_F(SpinScenario, ALeaveThatTheNetworkHeldUpDoesNotTakeTheSeatOfTheNextVisit)
{
    // Holds back the first Leave only. It is let go after the player has sat down again, when it
    // must no longer cost them the seat.
    server.hang("game/send-command").whenBodyHas("Leave").once();
    leaveTable();
    sitDown();
    server.release();
    game.advance(1s);
    ASSERT_TRUE(table().seatOf(server.player()));
    spin();
    EXPECT_EQ(bets(), 1);
    EXPECT_EQ(shownSymbols(), serverSymbols());

    // This Leave is not held up and has to free the seat as usual, so ignoring the old one must
    // not block a new one.
    leaveTable();
    game.advance(1s);
    EXPECT_FALSE(table().seatOf(server.player()));
}

TEST_F(SpinScenario, TheSeatOfAClientThatWasClosedAtTheTableSendsNoLeaveAndSoSwallowsNone)
{
    // Closes the client without a Leave, which is why the table still has the player seated
    // afterwards.
    game.restart();
    ASSERT_TRUE(table().seatOf(server.player())) << "the seat is kept for a client that comes back";
    sitDown();
    ASSERT_TRUE(table().seatOf(server.player()));

    // The return to the kept seat must not make the client or table disregard this genuine leave.
    leaveTable();
    game.advance(1s);
    EXPECT_FALSE(table().seatOf(server.player()));
}

TEST_F(SpinScenario, LeavingInMidSpinLeavesNothingBehind)
{
    // The lobby's animations replace the machine's while the iris closes, so a win in that moment goes without them.
    log.allowErrors("Missing animation file!");

    // From before the reels have all started until the wheels are in the air.
    for (const engine::Seconds time : {0s, 1s, 2s, 3s}) {
        table().landScatters(seat(), 2);
        game.tap("spinButton");
        game.advance(time);
        Services::dispatcher().dispatch(GoBackToLobbyMessage{});
        // Leaving takes a while, and the checks below apply once the machine's view is gone: no
        // wheel still flying, no looping sound still playing.
        game.advanceUntil([this] { return !game.shows("gameView"); });
        EXPECT_FALSE(game.shows("flyingScatter"));
        EXPECT_FALSE(hears("Loop"));
        sitDown();
    }
    spin();
    // Only the spin just made counts; the bets from the loop are no longer in the record after
    // sitting down again.
    EXPECT_EQ(bets(), 1);
    EXPECT_EQ(shownSymbols(), serverSymbols());
}

TEST_F(SpinScenario, NumbersOutOfRangeShowWhatCanBeShown)
{
    const auto length = static_cast<std::uint32_t>(table().machine().strips[0].size());
    // Line numbers count from 0, so 19 is the last of 20 lines and 20 lies just past them. The 99
    // symbols are far more than the five reels can show.
    const std::vector<WinningLineData> lines{{.lineNumber = 20, .numSymbols = 3}, {.lineNumber = 19, .numSymbols = 99}};
    // Keeps the server from settling the bet, so the commands dispatched below take the place of
    // its answer.
    server.swallow("Bet");
    game.tap("spinButton");
    // 1000 times the strip's length wraps around to position 0, so these stops amount to 0, 3, 3,
    // 0, 0, the neutral ones.
    Services::dispatcher().dispatch(ReelsSpunCommand{{1000 * length, 3, 3, 0, 0}});
    Services::dispatcher().dispatch(WheelsCollectedCommand{{{.seatNumber = 11, .wheelsNum = 1}}});
    // Fits an unsigned 32-bit number but not a signed one, and is far beyond any seat on the
    // leaderboard.
    Services::dispatcher().dispatch(SeatJoinedCommand{{.seatNumber = 4'000'000'000}});
    Services::dispatcher().dispatch(SeatLeftCommand{.seatNumber = 11});
    Services::dispatcher().dispatch(BetSettledCommand(100, std::nullopt, lines));
    waitForSpinToEnd();
    game.advance(0.7s);
    EXPECT_EQ(shownSymbols(), neutralSymbols());
    EXPECT_TRUE(game.shows("winline20"));
}

TEST_F(SpinScenario, AvatarsAreFetchedAgainAfterALossOfTheTextures)
{
    Services::dispatcher().dispatch(TexturesRestoredMessage{});
    game.advance(1s);
    EXPECT_GT(server.count("picture"), 0);
}

using LuckyDialsScreens = SpinScenario;

// The alias gives the screenshot tests a suite name of their own, by which they can be filtered,
// while they share the fixture.
TEST_F(LuckyDialsScreens, Spin)
{
    game.advance(1s);
    game.screenshot("lucky-dials-welcome");

    // Lets the other seats play for 20 s, so that the leaderboard has something to show in the
    // pictures.
    table().setHouseSpinning(true);
    game.advance(20s);
    fixSpin([](const Spin& spin) {
        return spin.wins.size() == 2 && spin.wins[0].length == 4 && spin.scatters.size() == 1;
    });
    game.tap("spinButton");
    game.advance(1.2s);
    game.screenshot("lucky-dials-spinning");
    waitForSpinToEnd();
    game.advance(0.55s);
    game.screenshot("lucky-dials-win");
    game.advance(4s);
    game.screenshot("lucky-dials");
}

TEST_F(LuckyDialsScreens, BigWin)
{
    fixSpin([](const Spin& spin) { return spin.totalPay() >= 100; });
    game.advance(3s);
    spin();
    game.advance(1.6s);
    game.screenshot("lucky-dials-big-win");
}

TEST_F(LuckyDialsScreens, PoorConnection)
{
    server.swallow("Bet", "ObserverGetStatus");
    spin();
    // The warning appears only with the second unanswered spin in a row, so two are needed before
    // the picture.
    spin();
    game.screenshot("lucky-dials-poor-connection");
}

}
