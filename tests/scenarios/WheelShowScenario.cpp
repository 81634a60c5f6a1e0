/*
 * Plays the scatter race, the contest and the wheel bonus of two machines against the sandbox
 * server, and compares what the game shows with what the server pays. The tests move the table on
 * by landing scatters for the player or the house, and wait for each stage before landing those of
 * the next. Most end by checking that play resumes with the right balance, bonus bank and reel
 * strips. The same fixture, under a second suite name, takes screenshots of the stages.
 */
#include "engine/core/Text.hpp"
#include "engine/display/Image.hpp"
#include "gamemodule/components/RHPopupManager.hpp"
#include "gamemodule/messages/ConnectionButtonMessages.hpp"
#include "games/slots/bonusGame/EdgeWinnerScoreboard.hpp"
#include "games/slots/bonusGame/StarPlayer.hpp"
#include "games/slots/data/Seats.hpp"
#include "games/slots/reels/ReelsWithSpinEffect.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "infrastructure/services/Services.hpp"
#include "sandbox/server/tables/Machine.hpp"
#include "sandbox/server/tables/Show.hpp"
#include "tests/support/scenario/TableScenario.hpp"

#include <cmath>

namespace {

using namespace reelhaven;
using testing_support::Machine;
using Stage = sandbox::Show::Stage;

class WheelShowScenario : public testing_support::TableScenario, public testing::WithParamInterface<Machine> {
protected:
    WheelShowScenario()
        : TableScenario(GetParam())
    {
    }

    static bool isCarnival() { return GetParam() == Machine::CarnivalLoops; }

    void fillTheTable()
    {
        for (sandbox::Player* house : server.players().housePlayers()) {
            table().join(*house);
        }
    }

    /// The multiplier on the segment whose picture holds the tip of this seat's arrow, or 0 if that is in doubt.
    double multiplierUnderArrow(int seatNumber) const
    {
        // The arrow's tip in the arrow's own coordinates. It is taken to global coordinates once
        // and from there into those of each segment, so the rotation of the ring needs no separate
        // handling.
        constexpr engine::Point TIP{2, -2.5};
        constexpr double MARGIN = std::numbers::pi / 180;
        const engine::Point tip = game.node("arrow" + std::to_string(seatNumber)).localToGlobal(TIP);
        for (const engine::NodePtr& child : game.node<engine::Sprite>("ring").children()) {
            const auto& segment = dynamic_cast<const engine::Image&>(*child);
            const engine::Point point = segment.globalToLocal(tip);
            // The angle at the segment's pivot, with y turned round because it grows downwards on
            // the stage. Using x as it is takes the pivot to lie on the picture's left edge.
            const double angle = std::atan2(segment.pivotY() - point.y, point.x);
            // A segment spans pi/16, or 11.25 degrees, so 32 make a full turn. With a margin of
            // one degree at both sides, only a tip between 1 and 10.25 degrees counts; one close
            // to a border matches no segment and gives 0.
            if (angle >= MARGIN && angle < std::numbers::pi / 16 - MARGIN) {
                const std::string& name = segment.texture()->name;
                // The multiplier is what follows the first underscore of the texture's name, so a
                // name that ends in "_25" gives 25.
                return engine::textToNumber(name.substr(name.find('_') + 1));
            }
        }
        return 0;
    }

    /// Waits for the star player's figures, and compares each edge winner's with the wheel. Gives their number.
    int checkEdgeWinners()
    {
        game.advanceUntil([&] { return game.shows("wheelRound") && !game.texts("starPlayerPanel").empty(); }, 120s);
        // The panel has text before its figures are final, so they get time to settle.
        game.advance(4s);
        int winners = 0;
        double sum = 0;
        for (int number = 0; number < static_cast<int>(SEAT_COUNT); ++number) {
            if (const std::string name = "scoreboard" + std::to_string(number); game.shows(name)) {
                const auto& board = game.node<EdgeWinnerScoreboard>(name);
                // An arrow too close to a border gives 0 here, which fails against a real
                // multiplier instead of passing unnoticed.
                EXPECT_EQ(board.multiplier(), multiplierUnderArrow(number)) << name;
                EXPECT_NEAR(board.winnings(), board.bonusBank() * board.multiplier(), 0.01);
                sum += board.multiplier();
                ++winners;
            }
        }
        if (winners > 0) {
            // The star player is paid the sum of the edge winners' multipliers: winners with 5 and
            // 10 give the star 15. Without winners there is nothing to compare.
            EXPECT_EQ(game.node<StarPlayer>("starPlayerPanel").multiplier(), sum);
        }
        return winners;
    }

    void expectPlayResumes()
    {
        // Waits for both, since the round leaving the screen does not by itself mean that the spin
        // button works again.
        game.advanceUntil([&] { return !game.shows("wheelRound") && canSpin(); }, 120s);
        game.advance(3s);
        EXPECT_EQ(shownBalance(), std::floor(server.player().balance));
        EXPECT_EQ(engine::textToNumber(game.text("bonusBankPanel/value")), seat().bank);
        expectEveryGizmoAtHome();
        spin();
        const auto& shown = game.node<ReelsWithSpinEffect>("reels").strips()[3]->symbolsOnStage();
        // Index 2 on the stage is row 1 of the server's window, as the strip holds one more symbol
        // before the visible ones. A scatter on one side only means that the game still turns the
        // strips of another phase.
        EXPECT_EQ(shown[2]->symbolName() == "rh", seat().lastSpin.window[3][1] == sandbox::SCATTER);
    }

    long bets() const { return std::ranges::count(server.commandWords(), "Bet"); }

    /// A full table whose every seat has a bank races, with this star first, to a wheel that stops here.
    void playAFullShowTo(int stop, sandbox::Seat& star)
    {
        sandbox::Table& full = table();
        full.fixed = {.wheelType = isCarnival() ? "London" : "FourWay", .wheelStop = stop};
        for (sandbox::Seat& each : full.seats()) {
            each.bank = 2.5;
            // Spreads the scatters over the seats, and differently for each stop: with stop 49,
            // seat 7 gets 56 % 11 = 1.
            each.scatters = (each.number + stop) % 11;
        }
        // Must follow the loop, which would overwrite it. With the meter at the limit, the single
        // scatter landed next wins the race.
        star.scatters = sandbox::SCATTERS_TO_UNLOCK;
        full.landScatters(star, 1);
        game.advance(20s);
        full.landScatters(star, 3);
        // Needs a player on every seat, so the table has to be filled beforehand. The stage is
        // asked for at each seat because landing scatters can start the bonus halfway through the
        // loop, after which no more may be landed. The player's own seat is left out.
        for (sandbox::Seat& each : full.seats()) {
            if (!full.show().inBonus() && each.player->house) {
                full.landScatters(each, 3);
            }
        }
    }
};

TEST_P(WheelShowScenario, AShowThatOvertakesTheTablesFirstStatusIsIgnored)
{
    table().setHouseSpinning(false);
    // Holds back the answer to the first command, so that the pushed wheel overtakes the table's
    // first status. Once released, that status must not bring the wheel up either.
    server.hang("game/send-command").once();
    game.choose(GetParam());
    game.advanceUntil([this] { return !server.commands().empty(); });
    server.pushToTable("GAME_STATUS", R"({"changes":"1\t1\n100\n2\nJoin\n\n)"
                                      R"(2\tWheelOfFortuneSpun\t27\t448\t26\t11648\t184250","isAPlayer":"false"})");
    game.advance(1s);
    server.release();
    game.advance(20s);
    EXPECT_FALSE(game.shows("bonusWheel"));
    EXPECT_TRUE(canSpin());
}

TEST_P(WheelShowScenario, TwoWholeRoundsOnAutoSpinPayWhatTheWheelShows)
{
    game.enter(GetParam());
    // Holding the button starts auto spin, and the tap after the rounds stops it.
    game.hold("spinButton", 1.5s);
    for (int round = 0; round < 2; ++round) {
        waitForStage(Stage::Bonus);
        checkEdgeWinners();
        game.advanceUntil([&] { return !game.shows("wheelRound"); });
        const long betsBefore = bets();
        // Asks for two more bets, not one: with 10 before, it waits for 12. That shows auto spin
        // carrying on after the round instead of a single leftover spin.
        game.advanceUntil([&] { return bets() > betsBefore + 1; });
    }
    game.tap("spinButton");
    waitForSpinToEnd();
    game.advance(5s);
    EXPECT_EQ(shownBalance(), std::floor(server.player().balance));
}

TEST_P(WheelShowScenario, EverySeatsArrowPointsAtWhatItIsPaid)
{
    sitDown();
    fillTheTable();
    for (const int stop : {0, 49, 95}) {
        // The stop also picks the star: 0 and 49 give the first house seat, 95 gives the fifth, as
        // 95 % 7 = 4.
        playAFullShowTo(stop, *houseSeats().at(stop % 7));
        EXPECT_EQ(checkEdgeWinners(), isCarnival() ? 9 : 4);
        // The next pass sets banks and scatters anew, so this round has to be over first.
        game.advanceUntil([&] { return !game.shows("wheelRound") && canSpin(); });
    }
}

/// The table's multipliers of every wheel type, each turned on by one segment.
std::string wheelsTurnedByOneSegment(Machine machine)
{
    std::vector<std::string> rows;
    for (const std::string& row :
         engine::split(sandbox::Machine::of(machine).properties()["WHEEL_TYPE_MULTIPLIERS"].text(), "\t")) {
        std::vector<std::string> fields = engine::split(row, ",");
        // The first field names the wheel type and stays in place; the multipliers after it move
        // one to the left, and the first of them goes to the end. "A,1,2,3" becomes "A,2,3,1". A
        // row needs at least one multiplier, or begin() + 2 would lie past the end.
        std::rotate(fields.begin() + 1, fields.begin() + 2, fields.end());
        rows.push_back(engine::join(fields, ","));
    }
    return engine::join(rows, "\t");
}

/// Newer properties that come while the wheel turns put their multipliers on it, so that each arrow still points at
/// what its seat is paid.
TEST_P(WheelShowScenario, TheTurningWheelShowsTheMultipliersOfNewerProperties)
{
    table().propertyChanges.emplace_back("WHEEL_TYPE_MULTIPLIERS", wheelsTurnedByOneSegment(GetParam()));
    sitDown();
    fillTheTable();
    playAFullShowTo(49, *houseSeats().front());
    game.waitUntilShown("bonusWheel", 120s);
    // Dispatched only once the wheel is on the stage, so that the newer properties arrive during
    // the turn and not before it.
    Services::dispatcher().dispatch(ResumeButtonPressed{});
    EXPECT_EQ(checkEdgeWinners(), isCarnival() ? 9 : 4);
    game.advanceUntil([&] { return !game.shows("wheelRound") && canSpin(); });
    expectToFollowTheServer();
}

TEST_P(WheelShowScenario, TheStarPlayerIsToldSoAndCelebrated)
{
    sitDown();
    spinScatters(2);
    letTheHouseWinTheRace();
    waitForStage(Stage::Contest);
    spinScatters(3);
    EXPECT_TRUE(game.showsText("You are the star player"));
    letTheHouseQualify(2);
    const double balance = server.player().balance;

    game.waitUntilShown("celebration", 120s);
    game.advance(2s);
    EXPECT_GT(engine::textToNumber(game.text("bonusResult/winnings")), 0);
    // Reads as "if Carnival, the balance has grown". For the other machine only the winnings shown
    // are checked.
    EXPECT_TRUE(!isCarnival() || server.player().balance > balance);
    expectPlayResumes();
}

TEST_P(WheelShowScenario, AnEdgeWinnerIsPaidAlsoWithTheOwnGizmoPinned)
{
    sitDown();
    spinScatters(2);
    letTheHouseWinTheRace();
    waitForStage(Stage::Contest);
    // The machines seat edge winners differently. On Carnival the player has to win a seat with a
    // qualifying spin of their own after the house's six; on the other, one qualifying house
    // player is enough for this seat to be among the winners.
    if (isCarnival()) {
        letTheHouseQualify(6);
        spinScatters(3);
        game.advanceUntil([&] { return game.showsText("you have won a seat"); }, 40s);
    } else {
        letTheHouseQualify(1);
    }
    game.waitUntilShown("scoreboard" + std::to_string(seat().number), 120s);
    expectPlayResumes();
}

TEST_P(WheelShowScenario, ASpectatorKeepsTheBonusBank)
{
    sitDown();
    table().fixed.wheelType = "Ultimo";
    table().landScatters(*houseSeats().back(), 2);
    // One scatter puts something into the race, but the player lands none in the contest and so
    // only watches the bonus. The bank must then survive on the server as well as in the message.
    spinScatters(1);
    letTheHouseWinTheRace();
    waitForStage(Stage::Contest);
    letTheHouseQualify(1);

    game.advanceUntil([&] { return game.showsText("BONUS BANK SAVED"); }, 120s);
    EXPECT_FALSE(game.shows("celebration"));
    EXPECT_GT(seat().bank, 0);
    expectPlayResumes();
}

TEST_P(WheelShowScenario, ALateJoinerFindsTheSecondPhaseWithoutAShow)
{
    letTheHouseWinTheRace();
    waitForStage(Stage::Contest);
    // Sitting down only after the race is decided means that the reveal is already over for this
    // player, who can still qualify with the next spin.
    sitDown();
    EXPECT_FALSE(game.shows("wheelReveal"));
    spinScatters(3);
    checkEdgeWinners();
    expectPlayResumes();
}

TEST_P(WheelShowScenario, ALateJoinerIsToldOfAWheelThatTurnsAlready)
{
    letTheHouseWinTheRace();
    waitForStage(Stage::Contest);
    letTheHouseQualify(3);
    waitForStage(Stage::Bonus);
    sitDown();
    EXPECT_TRUE(game.showsText("Bonus Game in Progress"));
    PopupManager::getInstance().closeAllPopups();
    expectPlayResumes();
}

TEST_P(WheelShowScenario, AnEarlyNewGameLetsTheRoundEndAndOneWithoutARoundRestoresTheStrips)
{
    sitDown();
    letTheHouseWinTheRace();
    waitForStage(Stage::Contest);
    letTheHouseQualify(2);
    game.waitUntilShown("ring", 120s);
    table().startGame();
    // Counting starts at the new game, so the single ObserverGetStatus expected below is the one
    // with which the game catches up after the round. More would mean that it asks repeatedly.
    server.forgetRequests();
    EXPECT_FALSE(canSpin());
    game.waitUntilShown("bonusResult", 60s);
    expectPlayResumes();
    EXPECT_EQ(std::ranges::count(server.commandWords(), "ObserverGetStatus"), 1);

    // Here the new game comes during the contest, without any wheel round whose end could put the
    // strips back. The comparison of the fourth reel in expectPlayResumes would fail if those of
    // the second phase stayed.
    if (isCarnival()) {
        letTheHouseWinTheRace();
        waitForStage(Stage::Contest);
        table().startGame();
        // On the second phase's strips this stop has a scatter symbol in the middle row.
        seat().fixedStops.push_back({0, 0, 0, 19, 0});
        expectPlayResumes();
    }
}

TEST_P(WheelShowScenario, ANextGameWhoseStartIsLostIsAskedForEveryFewSecondsAndThenLessAndLess)
{
    sitDown();
    // Every start of a game comes as a change that the game cannot read, in pushes and in answers alike.
    server.setAnswerFilter([](const sandbox::Request&, std::string bytes) {
        // The filter sees the JSON before it is parsed, where a tab is still a backslash and a t;
        // the raw strings match those two characters.
        return engine::replaceAll(bytes, R"(\tGameStarted)", R"(\tGameStart)");
    });
    server.dropStream();
    log.allowErrors("GameStart");
    letTheHouseWinTheRace();
    waitForStage(Stage::Contest);
    letTheHouseQualify(2);
    game.waitUntilShown("wheelRound", 120s);
    game.advanceUntil([&] { return !game.shows("wheelRound"); }, 120s);
    server.forgetRequests();
    const engine::Seconds ended = engine::now();

    // Every three seconds while the next game is due, as when it is a few seconds late.
    game.advance(27s);
    // 27 seconds at one request every three give 9.
    EXPECT_GE(std::ranges::count(server.commandWords(), "ObserverGetStatus"), 9);
    // Then less and less often, since the start was lost.
    game.advance(10min);
    // The count includes the first nine, so the ten minutes may add 11 at most; at the old pace
    // they would add 200.
    EXPECT_LE(std::ranges::count(server.commandWords(), "ObserverGetStatus"), 20);
    // Measured from a minute after the round, when the quick requests are over.
    EXPECT_LE(server.mostRequestsInAMinute(ended + 1min), 2);

    // The next start that can be read ends the wait.
    server.setAnswerFilter(nullptr);
    table().startGame();
    expectPlayResumes();
}

TEST_P(WheelShowScenario, ANewGameThatComesWithAWheelRoundThatTheSpinHoldsWaitsForTheRound)
{
    sitDown();
    letTheHouseWinTheRace();
    waitForStage(Stage::Contest);
    game.advanceUntil([&] { return canSpin(); }, 60s);
    // The spin, the wheel round and the next game come to the player all at once, as after a stream that was silent.
    server.muteStream(true);
    const long betsBefore = bets();
    game.tap("spinButton");
    // The bet must have reached the server before the show goes on, so that the game is still
    // waiting for its spin when the round and the new game are produced.
    game.advanceUntil([&] { return bets() > betsBefore; });
    letTheHouseQualify(2);
    waitForStage(Stage::Bonus);
    table().startGame();
    server.muteStream(false);
    game.waitUntilShown("bonusResult", 60s);
    expectPlayResumes();
}

TEST_P(WheelShowScenario, ASpunWheelDuringTheRevealOrOnSeatsThatAreNotThereHarmsNothing)
{
    sitDown();
    table().feed().announce({"BonusWheelTypeSelected", "Unheard", 1, "", 0});
    table().feed().flush();
    // Leaves the game in the midst of the reveal when the spun wheel is announced.
    game.advance(4s);
    // Seats where nobody sits: one past the table's eleven would be damage, and its change asked for again.
    const int vacant =
        std::ranges::find_if(table().seats(), [](const sandbox::Seat& seat) { return !seat.player; })->number;
    // A number that is valid but has no player, so the game must cope with a seat that it cannot
    // find occupied.
    table().feed().announce({"ScatteredWheelsAchieved", vacant});
    table().feed().announce({"WheelOfFortuneSpun", 95, "x", 0, 0, 0, vacant, 1, 1, 1, 1, 3, 1, 1, 1, 1});
    table().startGame();
    // Without its first letter the text matches "Unheard" and "unheard" alike.
    log.allowErrors("nheard");
    game.waitUntilShown("bonusResult", 60s);
    expectPlayResumes();
}

TEST_P(WheelShowScenario, LeavingInMidShowLeavesNothingBehind)
{
    // Three moments after the bonus began, so that leaving hits different parts of the show. Each
    // pass starts a new game first, since the one before left the table in its bonus.
    for (const engine::Seconds time : {3s, 15s, 30s}) {
        table().startGame();
        sitDown();
        letTheHouseWinTheRace();
        waitForStage(Stage::Contest);
        letTheHouseQualify(4);
        waitForStage(Stage::Bonus);
        game.advance(time);
        leaveTable();
        // Forgotten after leaving, so any command in the next 40 seconds comes from a timer or
        // listener that outlived the table.
        server.forgetRequests();
        game.advance(40s);
        EXPECT_THAT(server.commandWords(), testing::IsEmpty());
    }
}

std::string nameOf(const testing::TestParamInfo<Machine>& machine)
{
    // The result becomes part of the test's name, where GoogleTest allows only letters, digits and
    // underscores.
    return machine.param == Machine::LuckyDials ? "LuckyDials" : "CarnivalLoops";
}

INSTANTIATE_TEST_SUITE_P(, WheelShowScenario, testing::Values(Machine::LuckyDials, Machine::CarnivalLoops), nameOf);

using WheelShowScreens = WheelShowScenario;

TEST_P(WheelShowScreens, EveryStage)
{
    // The waits are game time counted from the previous step, so a step added or lengthened in
    // between moves every later picture.
    const auto shoot = [this](engine::Seconds wait, const std::string& stage) {
        game.advance(wait);
        game.screenshot((isCarnival() ? "carnival-loops-" : "lucky-dials-") + stage);
    };
    sitDown();
    table().fixed.wheelType = isCarnival() ? "Tokyo" : "Quattro";
    game.advance(5s);
    spinScatters(2);
    shoot(3s, "race");
    letTheHouseWinTheRace();
    shoot(1.8s, "race-won");
    // This machine reveals its wheel between the race and the contest. Carnival does so only when
    // the bonus begins, which is why its reveal is shot further down.
    if (!isCarnival()) {
        shoot(9s, "reveal");
        shoot(4s, "second-phase");
    }
    waitForStage(Stage::Contest);
    spinScatters(3);
    shoot(0.6s, "star-player");
    letTheHouseQualify(6);
    if (isCarnival()) {
        shoot(7s, "race-to-sit");
        waitForStage(Stage::Bonus);
        shoot(11.5s, "reveal");
    }
    game.waitUntilShown("ring");
    shoot(7s, "wheel");
    const engine::Node& overlay = game.node("bonusOverlay");
    // The bounds are in the parent's coordinates, so the parent converts them. The overlay has to
    // reach both edges of the stage to within half a unit, or the table would show beside it.
    EXPECT_LT(overlay.parent()->localToGlobal({overlay.bounds().x, 0}).x, 0.5);
    EXPECT_GT(overlay.parent()->localToGlobal({overlay.bounds().right(), 0}).x, GameArea::stageWidth() - 0.5);
    checkEdgeWinners();
    // No wait, because checkEdgeWinners has already let the figures settle.
    shoot(0s, "winners");
    shoot(4.4s, "result");
}

TEST_P(WheelShowScreens, FullTable)
{
    sitDown();
    fillTheTable();
    table().fixed.wheelType = isCarnival() ? "Shanghai" : "FourWay";
    letTheHouseWinTheRace();
    waitForStage(Stage::Contest);
    for (sandbox::Seat& each : table().seats()) {
        // Set before the player's qualifying spin, so that the winners' boards have to fit long
        // figures.
        each.bank = 12345.6;
    }
    spinScatters(3);
    letTheHouseQualify(houseSeats().size());
    checkEdgeWinners();
    game.screenshot(isCarnival() ? "carnival-loops-full-table" : "lucky-dials-full-table");
}

TEST_P(WheelShowScreens, PayTable)
{
    sitDown();
    game.tap("optionsButton");
    game.advance(1s);
    game.tap("infoButton");
    game.advance(3s);
    game.screenshot(isCarnival() ? "carnival-loops-pay-table" : "lucky-dials-pay-table");
}

TEST_P(WheelShowScreens, Consolation)
{
    sitDown();
    letTheHouseWinTheRace();
    waitForStage(Stage::Contest);
    // The player lands no scatters in this test, so the result comes up without a win.
    letTheHouseQualify(2);
    game.waitUntilShown("bonusResult", 120s);
    game.advance(2s);
    game.screenshot(isCarnival() ? "carnival-loops-no-win" : "lucky-dials-no-win");
}

INSTANTIATE_TEST_SUITE_P(, WheelShowScreens, testing::Values(Machine::LuckyDials, Machine::CarnivalLoops), nameOf);

}
