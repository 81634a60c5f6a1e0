/*
 * Plays the Gummy Fall table through the game's screen while a sandbox table acts as the server,
 * and compares the two: candies, balance, picks sent and rewards on the boards. The constructor
 * fixes the order of the balls, so payouts can be worked out by hand. A bonus is reached with
 * reachContest, and the order of the calls after it sets the player's role: spinScatters(3) takes
 * the player's place, letTheHouseQualify fills further ones, and waitForSelection runs on to the
 * picking. Many tests close with expectPlayResumes, which shows that the bonus has left the table
 * playable.
 */
#include "gamemodule/games/gummyFall/GFGameConfig.hpp"
#include "gamemodule/games/gummyFall/GFReels.hpp"
#include "gamemodule/games/gummyFall/bonusgame/GFScoreBoard.hpp"
#include "gamemodule/messages/ConnectionButtonMessages.hpp"
#include "games/slots/reels/ReelSymbolWithDropEffect.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "infrastructure/services/Services.hpp"
#include "sandbox/server/tables/Machine.hpp"
#include "sandbox/server/tables/Show.hpp"
#include "tests/support/scenario/PushLines.hpp"
#include "tests/support/scenario/TableScenario.hpp"

#include <cmath>

namespace {

using namespace reelhaven;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::Machine;
using Stage = sandbox::Show::Stage;

class GummyFallScenario : public testing_support::TableScenario {
protected:
    GummyFallScenario()
        : TableScenario(Machine::GummyFall)
    {
        // Prizes of 50, 1, 3, 6, 20 and 1.
        table().fixed.balls = {"purple", "red", "blue", "yellow", "orange", "red"};
    }

    // A disposed symbol is listed as "gone", which keeps its place in the list and makes the
    // comparison with the server's names fail.
    std::vector<std::string> shownCandies() const
    {
        std::vector<std::string> names;
        for (const auto& symbol : game.node<GFReels>("reels").grid()) {
            names.push_back(symbol->disposed() ? "gone" : symbol->symbolName());
        }
        return names;
    }

    std::vector<std::string> serverCandies()
    {
        std::vector<std::string> names;
        // The window is stored reel by reel but the grid is compared row by row, so the row is the
        // outer loop. With five reels, the sixth name is row 1 of reel 0.
        for (std::size_t row = 0; row < ROW_COUNT; ++row) {
            for (const auto& reel : seat().lastSpin.window) {
                names.push_back(GFGameConfig().symbolName(reel[row]));
            }
        }
        return names;
    }

    /// Ends the race, and gives places to this many house players before the player's own turn.
    void reachContest(std::size_t housePlaces)
    {
        // The race has to end before the contest can be waited for, and house players qualify only
        // then. With 0 places the player can still become the star; with 1 the star's place is
        // gone, and three scatters make the player a participant.
        letTheHouseWinTheRace();
        waitForStage(Stage::Contest);
        letTheHouseQualify(housePlaces);
    }

    void waitForSelection()
    {
        game.waitUntilShown("selectionPanel", 60s);
        // The panel gets one more second after it first shows before a caller taps its slots.
        game.advance(1s);
    }

    std::vector<std::string> picksSent() const
    {
        std::vector<std::string> slots;
        for (const std::string& command : server.commands()) {
            // The first line of a command is split at its bars: the third field is the command's
            // word and the fourth the slot, so "a|b|SelectLuckyPosition|4" adds "4". The third
            // field is read unchecked, so every command needs at least three.
            if (const auto words = engine::split(engine::split(command, "\n")[0], "|");
                words[2] == "SelectLuckyPosition") {
                slots.push_back(words[3]);
            }
        }
        return slots;
    }

    void expectBoardsToEndOnTheServersFigures(std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) {
            const std::string name = "board" + std::to_string(i);
            const auto isSettled = [&] {
                // A board without a seat counts as unpaid, so the wait goes on until it has one.
                const auto seatNumber = game.node<GFScoreBoard>(name).seatNumber;
                const double paid = seatNumber ? table().seats().at(*seatNumber).lastDrawWin : 0;
                // A payout above 0 is required, or a board showing 0 before the draw would pass as
                // settled. The small addition guards against rounding: 73.9999999999 would
                // otherwise floor to 73 where the board rightly shows 74.
                return paid > 0 && game.number(name + "/reward") == std::floor(paid + 1e-6);
            };
            game.advanceUntil(isSettled, 60s);
        }
    }

    void expectPlayResumes()
    {
        game.advanceUntil([&] { return !game.shows("ballBonus") && canSpin(); }, 120s);
        // The displayed balance gets time to settle on its final figure. It shows whole chips,
        // hence the floor on the server's side.
        game.advance(3s);
        EXPECT_EQ(shownBalance(), std::floor(server.player().balance));
        expectEveryGizmoAtHome();
        // One more spin shows that the reels again follow the server, not just that the button is
        // back.
        spin();
        EXPECT_EQ(shownCandies(), serverCandies());
    }
};

TEST_F(GummyFallScenario, AfterEverySpinTheCandiesAndTheBalanceAreTheServers)
{
    sitDown();
    seat().fixedStops.push_back({29, 28, 0, 1, 27});
    for (int spins = 0; spins < 40; ++spins) {
        // A fresh game before each spin keeps forty spins from carrying the race on into a bonus,
        // where the player could not spin.
        table().startGame();
        // Even turns use the button and odd ones a tap on the reels, so both ways of starting a
        // spin are covered.
        spins % 2 == 0 ? game.tap("spinButton") : game.tap("reelsButton");
        waitForSpinToEnd();
        game.advance(2s);
        ASSERT_EQ(shownCandies(), serverCandies()) << "spin " << spins;
        ASSERT_EQ(shownBalance(), std::floor(server.player().balance)) << "spin " << spins;
        // A popup left open could take the tap of the next turn.
        PopupManager::getInstance().closeAllPopups();
    }
}

TEST_F(GummyFallScenario, TheStarPicksFourAndIsPaidForTheirBalls)
{
    sitDown();
    reachContest(0);
    // The player spins the scatters before any house player qualifies, and so gets the first
    // place, the star's.
    spinScatters(3);
    EXPECT_TRUE(game.showsText("You are the star player"));
    letTheHouseQualify(6);
    // Bank and balance are read before the draw, as the payout is measured against both.
    const double bank = seat().bank;
    const double balance = server.player().balance;

    waitForSelection();
    // The second tap on slot0 must send nothing and use up no pick, so the four picks sent are 0,
    // 2, 4 and 5. After them slot1 is closed.
    for (const char* slot : {"slot0", "slot0", "slot2", "slot4", "slot5"}) {
        game.tap(slot);
    }
    EXPECT_FALSE(game.canTap("slot1"));
    EXPECT_THAT(picksSent(), ElementsAre("0", "2", "4", "5"));

    game.waitUntilShown("bonusResult", 60s);
    // Slots match balls by position: 0, 2, 4 and 5 are purple, blue, orange and red, so 50 + 3 +
    // 20 + 1 = 74 times the bank.
    EXPECT_NEAR(game.node<GFScoreBoard>("board0").getChipsRewarded(), bank * 74, 1e-6);
    EXPECT_NEAR(server.player().balance, balance + bank * 74, 1e-6);
    EXPECT_TRUE(game.shows("board4"));
    expectPlayResumes();
}

/// A pick for a seat that has no board, or of a slot that the panel does not have, is shown by nobody, and the table's
/// results after it come as ever.
TEST_F(GummyFallScenario, PicksForNoBoardOrNoSlotAreIgnoredAndTheResultsCome)
{
    sitDown();
    reachContest(0);
    spinScatters(3);
    letTheHouseQualify(6);
    const double bank = seat().bank;
    const double balance = server.player().balance;

    waitForSelection();
    // Seat 99 has no board, and in the next line the seat is right but slot -1 does not exist.
    // Both arrive before the player's real picks, which must still count in full.
    table().feed().announce({"LuckyPositionSelected", 99, 2});
    table().feed().announce({"LuckyPositionSelected", seat().number, -1});
    table().feed().flush();
    game.advance(1s);
    server.forgetRequests();
    for (const char* slot : {"slot0", "slot2", "slot4", "slot5"}) {
        game.tap(slot);
    }

    game.waitUntilShown("bonusResult", 60s);
    EXPECT_NEAR(game.node<GFScoreBoard>("board0").getChipsRewarded(), bank * 74, 1e-6);
    EXPECT_NEAR(server.player().balance, balance + bank * 74, 1e-6);
    // No status was asked for after the requests were forgotten, so the right figures came from
    // the table's feed and not from a fresh look at the table.
    EXPECT_THAT(server.commandWords(), testing::Not(testing::Contains("ObserverGetStatus")));
    expectPlayResumes();
}

TEST_F(GummyFallScenario, AParticipantOnAutoSpinIsPickedForAndKeepsTheNewerBalance)
{
    sitDown();
    reachContest(1);
    spinScatters(3);
    game.hold("spinButton", 1.5s);
    waitForSelection();
    EXPECT_TRUE(game.showsText("Select 3 lucky positions"));
    // One of three picks is made by hand; the other two are left to be made for the player.
    game.tap("slot3");
    expectBoardsToEndOnTheServersFigures(2);

    game.advanceUntil([&] { return !game.shows("ballBonus"); }, 120s);
    // The spin follows soon after the bonus closes, so its balance arrives close behind the
    // payout's. The older figure must not replace the newer one on the display.
    game.advance(0.8s);
    game.tap("spinButton");
    waitForSpinToEnd();
    game.advance(4s);
    EXPECT_EQ(shownBalance(), std::floor(server.player().balance));
}

/// Newer properties during the draw bring their prizes to the balls still to come and to the rewards that those before
/// have given, so the boards end on what the server pays.
TEST_F(GummyFallScenario, TheDrawFollowsThePrizesOfNewerProperties)
{
    std::vector<std::string> prizesOfOne;
    for (const std::string& row :
         engine::split(sandbox::Machine::of(Machine::GummyFall).properties()["PRIZE_BALLS"].text(), "\t")) {
        std::vector<std::string> fields = engine::split(row, ",");
        // The third field of a row is the ball's prize. Rows are parted by tabs and fields by
        // commas, and at() throws if a row is too short.
        fields.at(2) = "1";
        prizesOfOne.push_back(engine::join(fields, ","));
    }
    table().propertyChanges.emplace_back("PRIZE_BALLS", engine::join(prizesOfOne, "\t"));
    sitDown();
    reachContest(0);
    spinScatters(3);
    letTheHouseQualify(6);
    const double bank = seat().bank;

    waitForSelection();
    for (const char* slot : {"slot0", "slot2", "slot4", "slot5"}) {
        game.tap(slot);
    }
    const auto& board = game.node<GFScoreBoard>("board0");
    game.advanceUntil([&] { return board.getChipsRewarded() > 0; }, 60s);
    // The first ball is purple. A reward of one bank instead of 50 proves that the draw began with
    // the altered prizes.
    ASSERT_NEAR(board.getChipsRewarded(), bank, 1e-6);

    // Resuming brings the original prizes in mid-draw. The reward already given has to be worked
    // out again: 74 banks come out only if purple is raised to 50, while leaving it at 1 would
    // give 1 + 3 + 20 + 1 = 25.
    Services::dispatcher().dispatch(ResumeButtonPressed{});
    game.waitUntilShown("bonusResult", 60s);
    EXPECT_NEAR(board.getChipsRewarded(), bank * 74, 1e-6);
    expectBoardsToEndOnTheServersFigures(1);
    expectPlayResumes();
}

TEST_F(GummyFallScenario, ASpectatorCannotPickAndKeepsTheBank)
{
    sitDown();
    // This spin comes before the contest and wins no place in it. The player does not spin again
    // until the bonus is over, so remains a spectator.
    spinScatters(1);
    reachContest(2);
    waitForSelection();
    EXPECT_TRUE(game.showsText("you missed out"));
    game.tap("slot0");
    EXPECT_THAT(picksSent(), IsEmpty());
    expectBoardsToEndOnTheServersFigures(2);
    expectPlayResumes();
    // The bonus must not have taken the bank of a player who had no part in it.
    EXPECT_GT(engine::textToNumber(game.text("bonusBankPanel/value")), 0);
}

/// The update that seats the player loses its document's increment line, so that the seat's change is read as the
/// document's head and never handed over, and no later update names the seat again. The player's turn in the bonus is
/// then one that the game does not know as its own, and only the table's status can tell what the bonus paid.
class LostOwnSeatScenario : public GummyFallScenario {
protected:
    void SetUp() override
    {
        // The hook has to be in place before sitDown(), because the line to be damaged is sent
        // while the player takes the seat.
        testing_support::changePushLines(server, [this](std::string& line) {
            // Only the first matching update is changed. The text is still escaped, so the tabs
            // around the player's id are a backslash and a "t", two characters each.
            if (_damaged || !line.starts_with("U,") || !engine::contains(line, "SeatJoined") ||
                !engine::contains(line, "\\t" + server.player().id + "\\t")) {
                return;
            }
            // The document's third line is its increment.
            const std::size_t second = line.find("\\n", line.find("\\n", line.find("\"changes\"")) + 2);
            // The cut runs from the second escaped line break up to, but not including, the third:
            // "a\nb\nc\nd" becomes "a\nb\nd". The steps of 2 skip the two characters of a break.
            line.erase(second, line.find("\\n", second + 2) - second);
            _damaged = true;
        });
        sitDown();
    }

    bool _damaged = false;
};

TEST_F(LostOwnSeatScenario, TheBalanceAfterTheBonusIsTheServers)
{
    // Without this check the test could pass with an intact seat and prove nothing.
    ASSERT_TRUE(_damaged);
    reachContest(0);
    spinScatters(3);
    letTheHouseQualify(6);
    const double before = server.player().balance;

    // Nobody picks here, so the wait also has to cover the whole time allowed for the selection.
    game.waitUntilShown("bonusResult", 90s);
    EXPECT_GT(server.player().balance, before);
    expectPlayResumes();
}

TEST_F(GummyFallScenario, ALateJoinerWatchesTheSelectionOrTheDraw)
{
    // Starting the game and finding the table takes about as long as the selection does.
    for (const engine::Seconds lateBy : {0s, 16s}) {
        // The table gets to its bonus while the game is not seated, so the game has to build the
        // screen from what it finds on arrival.
        reachContest(3);
        waitForStage(Stage::Bonus);
        game.advance(lateBy);
        sitDown();
        EXPECT_TRUE(game.shows("ballBonus"));
        EXPECT_FALSE(canSpin());
        expectBoardsToEndOnTheServersFigures(3);
        expectPlayResumes();
        // The next turn has to join afresh, as a late joiner again.
        leaveTable();
    }
}

TEST_F(GummyFallScenario, AnAbortAtAnyMomentEndsAutoSpinAndBringsEverythingBack)
{
    // An automatic bet can cross the announcement of the bonus on the wire.
    log.allowErrors("betting is not allowed in the bonus game");
    sitDown();
    // Each delay puts the abort at another moment after the bonus has begun and the reels have
    // come to rest.
    for (const engine::Seconds time : {0.1s, 0.7s, 1.2s, 1.6s, 5.0s}) {
        reachContest(2);
        game.hold("spinButton", 1.5s);
        game.waitUntilShown("reels");
        // Both conditions are needed: the table can enter the bonus while the last automatic spin
        // is still turning on the screen.
        game.advanceUntil([&] { return table().show().inBonus() && !game.node<GFReels>("reels").isSpinInProgress(); },
                          60s);
        game.advance(time);
        table().startGame();
        game.advance(1s);
        // Commands under way at the abort get one second to arrive and are then forgotten. Any
        // command in the next five seconds would mean that auto spin is still running.
        server.forgetRequests();
        game.advance(5s);
        EXPECT_THAT(server.commandWords(), IsEmpty());
        EXPECT_TRUE(game.shows("reels"));
        expectPlayResumes();
        PopupManager::getInstance().closeAllPopups();
    }
}

TEST_F(GummyFallScenario, ResultsWithoutASelectionDoNotReachTheNextBonus)
{
    sitDown();
    // These results come with no selection open. Had the game kept them, the next bonus could go
    // straight to its draw, and slot0 would not be open for a tap.
    table().feed().announce({"GummyFallBonusGameResults", "red", "0:5:1"});
    table().startGame();
    reachContest(1);
    spinScatters(3);
    waitForSelection();
    EXPECT_TRUE(game.canTap("slot0"));
}

TEST_F(GummyFallScenario, StepsHeldByASpinDoNotReachTheNextGame)
{
    sitDown();
    game.tap("spinButton");
    game.advance(0.2s);
    // Both steps arrive while the reels turn and are held until the spin ends. By then startGame()
    // has begun another game, to which they no longer belong.
    table().feed().announce({"WheelUnlocked", houseSeats().front()->player->id, 0, 0});
    table().feed().announce({"SeatedAtWheel", houseSeats().front()->number, 0, 0, "S"});
    table().startGame();
    waitForSpinToEnd();
    spin();
    EXPECT_EQ(shownCandies(), serverCandies());

    reachContest(0);
    spinScatters(3);
    // The first place must still be free: a held step carried over would have given it to the
    // house player.
    EXPECT_TRUE(game.showsText("You are the star player"));
}

TEST_F(GummyFallScenario, OddResultsRightAfterTheOpeningKeepTheSelectionClosed)
{
    sitDown();
    const std::string own = std::to_string(seat().number);
    table().feed().announce({"SelectLuckyPositions", own + ",3|2,3"});
    table().feed().flush();
    game.advance(1.4s);
    // The results arrive 1.4 s after the selection was announced, while it is still opening. The
    // slots must then stay closed, although the opening has time to finish.
    table().feed().announce(
        {"GummyFallBonusGameResults", "purple,plaid,blue,red,red,red,red", "2:1:0|" + own + ":2:,1,2,9"});
    table().startGame();
    game.advance(2s);
    EXPECT_FALSE(game.canTap("slot0"));

    game.waitUntilShown("bonusResult", 60s);
    // Each entry is seat, bank and positions, and boards follow the order of the selection, so
    // board0 is the player's. Plaid has no prize and position 9 lies beyond the seven balls, which
    // leaves blue: 2 * 3 = 6. The other seat has purple at a bank of 1, which gives 50.
    EXPECT_EQ(game.text("board0/reward"), "6");
    EXPECT_EQ(game.text("board1/reward"), "50");
    expectPlayResumes();
}

TEST_F(GummyFallScenario, LeavingInMidDrawLeavesNothingBehind)
{
    sitDown();
    reachContest(5);
    // A reward on the first board marks the middle of the draw, with balls still to come.
    game.advanceUntil([&] { return game.shows("board0/reward") && !game.text("board0/reward").empty(); }, 120s);
    leaveTable();
    // Steps of the draw that outlived the table would have had time to run and bring the bonus
    // back.
    game.advance(40s);
    EXPECT_FALSE(game.shows("ballBonus"));
}

using GummyFallScreens = GummyFallScenario;

TEST_F(GummyFallScreens, EveryStage)
{
    // The wait comes before the picture, so each time counts from the step before: "drop" is taken
    // 1.35 s after the tap, "win" at 2.05 s and "race" at 6.05 s.
    const auto shoot = [this](engine::Seconds wait, const std::string& stage) {
        game.advance(wait);
        game.screenshot("gummy-fall-" + stage);
    };
    sitDown();
    game.advance(5s);
    // A spin with exactly two wins and one scatter is chosen, so the pictures show the same kind
    // of result on every run.
    fixSpin([](const sandbox::Spin& spin) { return spin.wins.size() == 2 && spin.scatters.size() == 1; });
    game.tap("spinButton");
    shoot(1.35s, "drop");
    shoot(0.7s, "win");
    shoot(4s, "race");
    game.tap("optionsButton");
    game.advance(1s);
    game.tap("infoButton");
    shoot(2s, "how-to-play");
    PopupManager::getInstance().closeAllPopups();

    reachContest(0);
    spinScatters(3);
    shoot(0.5s, "star-player");
    letTheHouseQualify(4);
    waitForSelection();
    game.advance(5s);
    game.tap("slot0");
    game.tap("slot4");
    shoot(1s, "selection");
    game.tap("slot1");
    game.tap("slot2");
    // The wait for "draw" counts from the first reward, not from the last pick, so the picture
    // does not depend on how long the selection stays open.
    game.advanceUntil([&] { return !game.text("board0/reward").empty(); }, 60s);
    shoot(18.4s, "draw");
    game.waitUntilShown("bonusResult", 60s);
    shoot(2.4s, "result");
}

}
