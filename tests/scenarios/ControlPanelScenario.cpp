/*
 * Plays at a Lucky Dials table of the sandbox server and works the control panel by taps and
 * touches, as a player would. The fixture walks from the lobby to the table and then empties the
 * server's record of requests, so whatever a test finds there was sent by its own actions. The
 * tests follow the bet, the spin button, the options menu and the how-to-play popup, which must
 * not outlast its table. Two tests at the end take screenshots.
 */
#include "engine/core/Loop.hpp"
#include "gamemodule/components/RHPopupManager.hpp"
#include "gamemodule/data/ReelhavenTableProperties.hpp"
#include "gamemodule/games/common/howToPlay/HowToPlayPopup.hpp"
#include "games/slots/controlpanel/SlotsControlPanel.hpp"
#include "games/slots/winlines/WinLine.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "games/trellion/sound/SoundManager.hpp"
#include "games/trellion/spriter/AnimationManager.hpp"
#include "sandbox/server/tables/Tables.hpp"
#include "tests/support/scenario/Scenario.hpp"

namespace reelhaven {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ControlPanelScenario : public testing_support::Scenario {
protected:
    void SetUp() override
    {
        // Set before the game starts, so that it already holds when the player sits down.
        server.module<sandbox::Tables>().tableFor(sandbox::Family::LuckyDials).setHouseSpinning(false);
        game.start();
        // Popups from the game's start would cover the lobby's icon, which has to be tappable
        // next.
        PopupManager::getInstance().closeAllPopups();
        game.waitUntilTappable("icon_bonus");
        game.advance(1s);
        game.tap("icon_bonus");
        game.waitUntilTappable("spinButton");
        game.advance(5s);
        // Comes last, because entering the table sends commands of its own, and several tests
        // expect the record to be empty.
        server.forgetRequests();
    }

    SlotsControlPanel& panel() const { return game.node<SlotsControlPanel>("controlPanel"); }

    // Reads the bet as shown after the tap. A tap that is refused or has no effect therefore gives
    // the unchanged amount.
    std::string totalBetAfter(std::string_view button)
    {
        game.tap(button);
        game.advance(0.2s);
        return game.text("totalBet");
    }

    // Opens the options menu, waits until its entries can be tapped, and leaves a second for what
    // the entry sets off.
    void choose(std::string_view entry)
    {
        game.tap("optionsButton");
        game.advance(0.3s);
        game.tap(entry);
        game.advance(1s);
    }

    double drawnShareOf(const std::string& line) const
    {
        return game.node<WinLine>(line + "/ribbon").animatedFraction();
    }
};

// The steps here are 20, 40 and 100. A further raise at 100 changes nothing, since the level
// allows no more.
TEST_F(ControlPanelScenario, TheBetStepsAsFarAsTheLevelAllowsAndNotDuringASpin)
{
    EXPECT_EQ(totalBetAfter("decreaseBetButton"), "20");
    EXPECT_EQ(totalBetAfter("increaseBetButton"), "40");
    EXPECT_EQ(totalBetAfter("increaseBetButton"), "100");
    EXPECT_EQ(totalBetAfter("increaseBetButton"), "100");

    game.tap("spinButton");
    EXPECT_EQ(totalBetAfter("decreaseBetButton"), "100");
    // The command carries the bet as two factors, 5 and 20, whose product is the 100 shown.
    EXPECT_THAT(server.commands(), Contains(HasSubstr("|Bet|5|20")));
}

// With a balance of 60, a bet of 40 can be paid and one of 100 cannot, so the offer appears at the
// second raise.
TEST_F(ControlPanelScenario, ABetThatOutgrowsTheBalanceOffersChipsUntilItIsLowered)
{
    panel().updateBalance(60, true);
    EXPECT_EQ(totalBetAfter("increaseBetButton"), "40");
    EXPECT_FALSE(game.shows("buyChipsButton"));
    EXPECT_EQ(totalBetAfter("increaseBetButton"), "100");
    EXPECT_TRUE(game.canTap("buyChipsButton"));

    // While the offer is up, the bet is lowered with the spare button. Back at 40 the offer goes,
    // and the usual button works again.
    EXPECT_EQ(totalBetAfter("spareDecreaseBetButton"), "40");
    EXPECT_FALSE(game.shows("buyChipsButton"));
    EXPECT_EQ(totalBetAfter("decreaseBetButton"), "20");
}

TEST_F(ControlPanelScenario, APressThatIsTakenAwayNeitherSpinsNorStartsAutoSpin)
{
    engine::Stage::current().beginTouch(game.node("spinButton").globalBounds().center());
    game.advance(0.5s);
    // The touch is cancelled, not lifted, so the press must neither count as a tap nor go on as a
    // hold during the next two seconds.
    engine::Stage::current().cancelTouch();
    game.advance(2s);
    EXPECT_THAT(server.commandWords(), IsEmpty());
    EXPECT_TRUE(game.shows("spinButton/up"));
}

TEST_F(ControlPanelScenario, AHoldThatTheTableTakesAwayForAShowStartsNoAutoSpin)
{
    // Taken once, so that the finger lifts exactly where it went down.
    const engine::Point button = game.node("spinButton").globalBounds().center();
    engine::Stage::current().beginTouch(button);
    game.advance(0.5s);
    // Disabling the panel in mid-hold has to stop the hold's timing as well as the tap that
    // lifting would complete.
    panel().setEnableControlPanel(false);
    game.advance(1s);
    engine::Stage::current().endTouch(button);
    game.advance(1s);
    EXPECT_THAT(server.commandWords(), IsEmpty());
    EXPECT_TRUE(game.shows("spinButton/disabled"));
}

TEST_F(ControlPanelScenario, TheMenuStaysOpenForTheSoundSwitchAndSwallowsATouchBesideIt)
{
    choose("soundOnButton");
    EXPECT_FALSE(SoundManager::getInstance().soundsEnabled());
    // Tapped without opening the menu again, which works because the menu stays open after the
    // first switch.
    game.tap("soundOffButton");
    EXPECT_TRUE(SoundManager::getInstance().soundsEnabled());

    // The tap lands on the spin button but just closes the menu: no command goes out, and the
    // button can be tapped afterwards.
    game.tapAt(game.node("spinButton").globalBounds().center());
    game.advance(1s);
    EXPECT_FALSE(game.shows("soundOnButton"));
    EXPECT_THAT(server.commandWords(), IsEmpty());
    EXPECT_TRUE(game.canTap("spinButton"));
}

TEST_F(ControlPanelScenario, LeavingWithAnyBonusBankAsksFirst)
{
    // Less than one whole chip is enough to bring up the question.
    panel().updateBonusBank(0.3);
    choose("lobbyButton");
    game.tap("LEAVE_GAME/button_no");
    game.advance(1s);
    EXPECT_THAT(server.commandWords(), IsEmpty());

    choose("lobbyButton");
    game.tap("LEAVE_GAME/button_yes");
    game.waitUntilShown("lobby");
    EXPECT_THAT(server.commandWords(), ElementsAre("Leave"));
}

TEST_F(ControlPanelScenario, HowToPlayDrawsTheWinLinesFromBothEndsAndSurvivesHastyTabs)
{
    choose("infoButton");
    EXPECT_THAT(game.text("payout1"), HasSubstr("x5 : Bet x "));

    game.tap("winLinesTab");
    game.advance(1.25s);
    EXPECT_GT(drawnShareOf("winLine1"), 0.5);
    EXPECT_EQ(drawnShareOf("winLine20"), drawnShareOf("winLine1"));
    EXPECT_EQ(drawnShareOf("winLine11"), 0);
    EXPECT_FALSE(game.shows("payout1"));

    // No time passes between these taps, so each tab change interrupts the one before. The last
    // tab tapped must win, even when it is tapped twice.
    for (const char* tab : {"payTableTab", "winLinesTab", "payTableTab", "payTableTab"}) {
        game.tap(tab);
    }
    game.advance(2s);
    EXPECT_TRUE(game.canTap("payout1"));
    EXPECT_FALSE(game.shows("winLine1"));

    game.tap("HOW_TO_PLAY/button_close");
    game.advance(1s);
    EXPECT_TRUE(game.canTap("spinButton"));
}

TEST_F(ControlPanelScenario, HowToPlayGoesWithTheTableAlsoWhileItWaitsBehindAnotherPopup)
{
    for (const bool waiting : {false, true}) {
        choose("infoButton");
        if (waiting) {
            // The error popup comes to the front and leaves how-to-play waiting, where the search
            // by type still finds it.
            PopupManager::getInstance().addPopup(PopupManager::ERROR);
        }
        ASSERT_NE(PopupManager::getInstance().getPopupByType(RHPopupManager::HOW_TO_PLAY), nullptr);

        server.module<sandbox::Tables>().tableFor(sandbox::Family::LuckyDials).kick(server.player());
        game.advance(1s);
        EXPECT_EQ(PopupManager::getInstance().getPopupByType(RHPopupManager::HOW_TO_PLAY), nullptr) << waiting;

        // Clears what the kick and this round left open and sits down again, so that the second
        // round starts like the first.
        PopupManager::getInstance().closeAllPopups();
        game.waitUntilTappable("icon_bonus");
        game.tap("icon_bonus");
        game.waitUntilTappable("spinButton");
    }
}

TEST_F(ControlPanelScenario, HowToPlayOpenedAsThePlayerIsSentAwayShowsTheSymbolsAndGoesWithTheTable)
{
    game.tap("optionsButton");
    game.advance(0.3s);
    // The finger is on the entry when the kick comes, and lifts once the lobby's files are in but the machine is
    // still on show.
    engine::after(owner, 0.1s, [this] {
        server.module<sandbox::Tables>().tableFor(sandbox::Family::LuckyDials).kick(server.player());
    });
    // The hold lasts 0.3 s, so the kick after 0.1 s falls while the finger is down.
    game.hold("infoButton", 0.3s);
    // These two checks make sure that the lift came in the narrow time the test is about;
    // otherwise it would prove nothing.
    ASSERT_TRUE(game.shows("gameView"));
    ASSERT_TRUE(AnimationManager::getAnimationData("icon_shine"));
    EXPECT_NE(PopupManager::getInstance().getPopupByType(RHPopupManager::HOW_TO_PLAY), nullptr);

    game.waitUntilShown("lobby");
    EXPECT_EQ(PopupManager::getInstance().getPopupByType(RHPopupManager::HOW_TO_PLAY), nullptr);
}

TEST_F(ControlPanelScenario, ThePayTableGoesByValueWithTheScatterSymbolLast)
{
    // Each payout reads as symbol, number in a row, multiple of the bet. Symbol 2 pays up to 100
    // and comes first, 99 pays up to 20 and follows. Symbol 0 is the wheel symbol and comes last
    // in spite of its 500. Within a row the longest run stands first.
    const ReelhavenTableProperties properties(engine::Json::parse(
        R"({"ALLOWED_UNIT_STAKES": "1", "WHEEL_SYMBOL": "0", "PAYOUTS": "0,3,500\t99,3,2.5\t99,4,20\t2,3,10\t2,4,50\t2,5,100"})"));
    HowToPlayPopup::open(&properties, HowToPlayPopup::LD_STYLE, owner);
    game.advance(2s);
    EXPECT_EQ(game.text("payout1"), "x5 : Bet x 100 x4 : Bet x 50 x3 : Bet x 10");
    EXPECT_EQ(game.text("payout2"), "x4 : Bet x 20 x3 : Bet x 2.5");
    EXPECT_EQ(game.text("payout3"), "x3 : Bet x 500");
    EXPECT_NEAR(game.node("payout3").width(), 832, 1);
}

using ControlPanelScreens = ControlPanelScenario;

// The alias runs the same fixture under another suite name, so a test filter can pick the
// screenshots apart from the rest.
TEST_F(ControlPanelScreens, MenuTooltipAndOffer)
{
    panel().updateBalance(1'284'500, true);
    panel().updateBonusBank(342.5);
    game.advance(0.5s);
    game.screenshot("control-panel-gains");

    // A balance of 60 and a raised bet bring up the offer for the second picture.
    panel().updateBalance(60, true);
    game.advance(2s);
    game.tap("increaseBetButton");
    game.tap("increaseBetButton");
    game.tap("bonusBankPanel");
    game.advance(0.5s);
    game.screenshot("control-panel-offer");

    // Lowers the bet with the spare button, so that the offer is gone before the menu's picture.
    game.tap("spareDecreaseBetButton");
    game.advance(3s);
    game.tap("optionsButton");
    game.advance(0.5s);
    game.screenshot("control-panel-menu");
}

TEST_F(ControlPanelScreens, HowToPlay)
{
    choose("infoButton");
    game.advance(3s);
    game.screenshot("how-to-play-pay-table");
    game.tap("winLinesTab");
    // After 1.25 s the middle lines are still undrawn, so the picture waits longer.
    game.advance(3s);
    game.screenshot("how-to-play-win-lines");
}

}
}
