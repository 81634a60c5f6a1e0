#include "games/trellion/popups/PopupManager.hpp"
#include "infrastructure/availability/MaintenanceService.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"
#include "sandbox/server/accounts/Accounts.hpp"
#include "sandbox/server/accounts/Configuration.hpp"
#include "tests/support/scenario/TableScenario.hpp"

namespace reelhaven {
namespace {

using testing::ElementsAre;

constexpr const char* CLOSED = "GAME IS NOW CLOSED";
constexpr const char* LOG_IN = "web-login/login";
constexpr const char* TABLE_CLOSED = R"({"message":{"message":"Table closed"}})";

/// Trouble that leaves no way out on the screen: the game shown closed, or a request that the server never answers.
/// Once the server lets the player in again, the player gets back to spinning by touch alone.
class StuckGameScenario : public testing_support::TableScenario {
public:
    StuckGameScenario()
    {
        // The start-ups that the closed game tries are refused while the server keeps it closed.
        log.allowErrors("Bootstrap failure");
        // The game's log names a closed table among the errors that it does not know.
        log.allowErrors("Unhandled game error: Table closed");
    }

    sandbox::Configuration& remote() { return server.module<sandbox::Configuration>(); }

    static std::vector<std::string> popupTypes()
    {
        std::vector<std::string> types;
        for (const PopupPtr& popup : PopupManager::getInstance().popups()) {
            types.push_back(popup->type());
        }
        return types;
    }

    int closedPopups() const { return static_cast<int>(std::ranges::count(popupTypes(), "MAINTENANCE_POPUP")); }

    /// The game says it is closed, and goes on saying so while the server keeps it closed.
    void expectClosedFor(engine::Seconds time)
    {
        game.advanceUntil([this] { return game.showsText(CLOSED); }, 10s);
        game.advance(time);
        EXPECT_TRUE(game.showsText(CLOSED));
        EXPECT_EQ(closedPopups(), 1);
    }

    /// The closed popup goes by itself, and the player sits down, spins and sees the server's balance.
    void expectToPlayOn()
    {
        game.advanceUntil([this] { return closedPopups() == 0; }, 40s);
        game.advance(1s);
        EXPECT_FALSE(game.showsText(CLOSED));
        game.advanceUntil([this] { return game.canTap("icon_bonus") || game.canTap("spinButton"); }, 30s);
        if (!game.shows("gameView")) {
            game.enter(testing_support::Machine::LuckyDials);
        }
        game.advanceUntil([this] { return canSpin() && game.canTap("spinButton"); }, 60s);
        spin();
        game.advance(3s);
        EXPECT_EQ(shownBalance(), std::floor(current().balance));
    }

    /// The account that the client is logged in to now.
    sandbox::Player& current()
    {
        sandbox::Player* player = server.players().find(Services::playerService().playerId().value_or(""));
        if (!player) {
            throw engine::Error("Nobody is logged in");
        }
        return *player;
    }
};

TEST_F(StuckGameScenario, AGameThatTheServerDisablesIsShownClosedInTheLobbyUntilItIsEnabled)
{
    sitDown();
    remote().disable();
    game.advance(1s);
    ASSERT_TRUE(Services::maintenanceService().isGameDisabled());
    leaveTable();
    expectClosedFor(3min);

    remote().makeAvailable();
    expectToPlayOn();
}

TEST_F(StuckGameScenario, AClosedTableIsShownClosedUntilTheServerOpensTheGameAgain)
{
    sitDown();
    remote().disable();
    server.pushToPlayer("ERROR", TABLE_CLOSED);
    expectClosedFor(2min);

    remote().makeAvailable();
    expectToPlayOn();
}

TEST_F(StuckGameScenario, AGameClosedAgainWhileAnotherPopupCoversItShowsOneClosedPopup)
{
    sitDown();
    server.pushToPlayer("ERROR", TABLE_CLOSED);
    expectClosedFor(1s);
    PopupManager::getInstance().addPopup(PopupManager::SUPPORT);
    server.pushToPlayer("ERROR", TABLE_CLOSED);
    game.advance(1s);
    EXPECT_THAT(popupTypes(), ElementsAre("MAINTENANCE_POPUP", "SUPPORT"));

    PopupManager::getInstance().closePopupByType(PopupManager::SUPPORT);
    expectToPlayOn();
}

TEST_F(StuckGameScenario, AnEmailLogInThatIsNeverAnsweredFailsAndCanBeTriedAgain)
{
    log.expectError("Login failed: error code = 1001");
    // The guest that the e-mail log-in logged out comes back to the device's account.
    log.allowErrors("Device already registered");
    // Lists asked for under the guest's session, which the log-out before the e-mail log-in has ended.
    log.allowErrors("no session");
    game.allowGuestPrompt();
    game.start();
    server.hang(LOG_IN).once();
    game.tap("button_orvane");
    game.advance(1s);
    game.tap("textbox_email");
    game.type(sandbox::Accounts::DEMO_ADDRESS);
    game.tap("button_next");
    game.advance(1s);
    game.tap("textbox_pass");
    game.type(sandbox::Accounts::DEMO_PASSWORD);
    game.tap("button_submit");

    // The password popup waits for the answer, and only the failure gives it back to the player.
    game.waitUntilTappable("LOGIN_ERROR_POPUP/buttons", 70s);
    game.tap("LOGIN_ERROR_POPUP/buttons");
    game.waitUntilTappable("button_submit");
    game.tap("button_submit");
    game.advanceUntil([this] { return popupTypes().empty(); }, 10s);
    EXPECT_EQ(current().name, sandbox::Accounts::DEMO_NAME);
    expectToPlayOn();
}

TEST_F(StuckGameScenario, ABalanceThatIsNeverAnsweredInTheLobbyIsAskedForAgain)
{
    sitDown();
    log.expectError("Retriving player balance failed!");
    server.hang("player/balance").once();
    leaveTable();
    game.advance(90s);
    EXPECT_GE(server.count("player/balance"), 2);
    expectToPlayOn();
}

TEST_F(StuckGameScenario, ABalanceReplyThatHoldsNoBalanceIsAskedForAgainInTheLobby)
{
    sitDown();
    server.answer("player/balance", "{}").once();
    leaveTable();
    game.advance(40s);
    EXPECT_GE(server.count("player/balance"), 2);
    EXPECT_EQ(game.number("balance_component"), std::floor(server.player().balance));
    expectToPlayOn();
}

TEST_F(StuckGameScenario, ABalanceRefusedForWantOfASessionIsNotAskedForAgainBeforeTheLogIn)
{
    log.allowErrors("Retriving player balance failed!");
    // The lobby's balance is the first request that the server refuses once it has forgotten the session.
    server.delay("player/balance", 5s).once();
    game.start();
    server.players().forgetSessions();
    game.advanceUntil([this] { return game.showsText("Your session has expired."); }, 10s);
    game.advance(60s);
    // The popup waits for the player's OK, and the lobby's own retry would only be refused again.
    EXPECT_EQ(server.count("player/balance"), 1);
}

}
}
