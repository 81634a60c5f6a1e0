#include "gamemodule/services/ReelhavenServerSender.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "infrastructure/game/GenericCommandHandler.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/login/LoginService.hpp"
#include "infrastructure/login/LoginTypeEnum.hpp"
#include "infrastructure/login/LoginWithEmail.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/session/SessionService.hpp"
#include "infrastructure/storage/StorageService.hpp"
#include "sandbox/device/StandInAmazonStore.hpp"
#include "sandbox/device/StandInAppleStore.hpp"
#include "sandbox/device/StandInGooglePlay.hpp"
#include "sandbox/server/accounts/Accounts.hpp"
#include "sandbox/server/accounts/Configuration.hpp"
#include "sandbox/server/tables/Tables.hpp"
#include "tests/support/scenario/TableScenario.hpp"

namespace reelhaven {
namespace {

using sandbox::Accounts;
using Step = sandbox::StandInStore::Step;

constexpr const char* EXPIRED = "Your session has expired. Please login again.";
constexpr const char* LOG_OUT = "public/logout";
constexpr const char* LOG_IN = "web-login/login";
constexpr const char* CONFIGURATION = "api/1.1/configuration";
constexpr const char* NOT_FOUND = "Couldn't locate empty table...";

/// The server forgets the player's sessions at some moment of play; the player gets back to spinning by touch alone.
class SessionScenario : public testing_support::TableScenario {
public:
    SessionScenario()
    {
        // The guest logs in again to the account that the device has registered already.
        log.allowErrors("Device already registered");
        // Whatever was under way when the session went is refused.
        for (const char* refusal : {"lack of session", "No session", "no session", "Failed to locate a table",
                                    "table details failed", "Could not find table"}) {
            log.allowErrors(refusal);
        }
    }

    /// As a server does that times them out; the push stream and the seats stay.
    void forgetSessions() { server.players().forgetSessions(); }

    /// The popups that report trouble, whatever they say.
    int errorPopups() const
    {
        const auto& stack = PopupManager::getInstance().popups();
        return static_cast<int>(std::ranges::count_if(stack, [](const PopupPtr& popup) {
            return popup->type() == PopupManager::ERROR || popup->type() == PopupManager::ERROR_TABLE_NOT_FOUND;
        }));
    }

    std::vector<std::string> popupTypes() const
    {
        std::vector<std::string> types;
        for (const PopupPtr& popup : PopupManager::getInstance().popups()) {
            types.push_back(popup->type());
        }
        return types;
    }

    /// The sessions are forgotten while the table's initial status is on its way, so that its answer is refused.
    void sitDownWhileTheSessionGoes()
    {
        game.start();
        server.hang("game/send-command").whenBodyHas("InitialGetStatus").once();
        game.choose(testing_support::Machine::LuckyDials);
        game.advanceUntil([this] { return server.count("game/send-command") == 1; }, 30s);
        forgetSessions();
        server.release();
    }

    /// The session goes while the player sits at the table, and a spin finds it out.
    void loseTheSessionAtTheTable()
    {
        forgetSessions();
        game.tap("spinButton");
        game.advanceUntil([this] { return game.showsText(EXPIRED); }, 20s);
        game.waitUntilTappable("button_confirm");
    }

    void refuseTheNextLogIn()
    {
        log.allowErrors("ogin fail");
        server.fail(LOG_IN).once();
    }

    void tapTheSocialButton() { game.tap("button_facebook"); }

    void logInBySocialNetwork()
    {
        game.tap("button_facebook");
        game.advance(5s);
        ASSERT_EQ(Services::storageService().retrieve(LoginTypeEnum::LOGGED), LoginTypeEnum::WITH_FACEBOOK);
    }

    /// There is one popup that says so, and its OK leads back into play.
    void expectOnePopupAndConfirm()
    {
        game.waitUntilTappable("button_confirm");
        EXPECT_TRUE(game.showsText(EXPIRED));
        EXPECT_EQ(errorPopups(), 1);
        game.tap("button_confirm");
        game.advance(5s);
        EXPECT_FALSE(game.showsText(EXPIRED));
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

    /// Sits down if need be, and plays one spin that the server settles.
    void expectToPlayOn()
    {
        if (!game.shows("gameView")) {
            game.enter(testing_support::Machine::LuckyDials);
        }
        game.advanceUntil([this] { return canSpin() && game.canTap("spinButton"); }, 120s);
        sandbox::Player& player = current();
        ASSERT_EQ(server.players().findBySession(*Services::sessionService().sessionKey()), &player);
        ASSERT_EQ(server.module<sandbox::Tables>().tableOf(player), &table());
        const std::size_t bets = std::ranges::count(server.commandWords(), "Bet");
        table().seatOf(player)->fixedStops.push_back(
            table().findStops([](const sandbox::Spin& spin) { return spin.scatters.empty(); }));
        spin();
        game.advance(3s);
        EXPECT_GT(std::ranges::count(server.commandWords(), "Bet"), bets);
        EXPECT_EQ(shownBalance(), std::floor(player.balance));
    }

    /// Starts the game, logs in another way than as the guest, and tells which account that is.
    std::string startLoggedIn(void (*logIn)(SessionScenario&))
    {
        game.allowGuestPrompt();
        game.start();
        logIn(*this);
        game.advance(5s);
        return current().id;
    }
    std::string startLoggedInByEmail()
    {
        return startLoggedIn([](SessionScenario& it) { it.logInByEmail(); });
    }

    void logInByEmail(const char* password = Accounts::DEMO_PASSWORD)
    {
        game.tap("button_orvane");
        game.advance(1s);
        game.tap("textbox_email");
        game.type(Accounts::DEMO_ADDRESS);
        game.tap("button_next");
        game.advance(1s);
        game.tap("textbox_pass");
        game.type(password);
        game.tap("button_submit");
    }
};

TEST_F(SessionScenario, ForgottenInTheLobbyTheGuestSitsDownAfterOneOk)
{
    game.start();
    forgetSessions();
    game.choose(testing_support::Machine::LuckyDials);
    expectOnePopupAndConfirm();
    // Another try to sit down would have been refused the same way, so none was made.
    EXPECT_EQ(server.count("table/locate"), 1);
    EXPECT_FALSE(game.showsText("Couldn't locate empty table..."));
    EXPECT_TRUE(game.shows("lobby"));
    expectToPlayOn();
}

TEST_F(SessionScenario, ForgottenBetweenSpinsTheGuestPlaysOnAtTheTable)
{
    sitDown();
    forgetSessions();
    game.tap("spinButton");
    game.advance(8s);
    expectOnePopupAndConfirm();
    EXPECT_TRUE(game.shows("gameView"));
    expectToPlayOn();
}

TEST_F(SessionScenario, ForgottenDuringASpinTheRefusedBetCostsNothing)
{
    sitDown();
    const double before = server.player().balance;
    server.delay("game/send-command", 1s).once();
    game.tap("spinButton");
    game.advance(0.5s);
    forgetSessions();
    game.advance(8s);
    EXPECT_EQ(server.player().balance, before);
    expectOnePopupAndConfirm();
    EXPECT_EQ(shownBalance(), std::floor(before));
    expectToPlayOn();
}

TEST_F(SessionScenario, ForgottenDuringABonusShowThePlayerFindsOutAndPlaysOn)
{
    sitDown();
    table().setHouseSpinning(true);
    letTheHouseWinTheRace();
    letTheHouseQualify(3);
    waitForStage(sandbox::Show::Stage::Bonus);
    forgetSessions();
    game.advanceUntil([this] { return game.showsText(EXPIRED); }, 120s);
    table().setHouseSpinning(false);
    expectOnePopupAndConfirm();
    expectToPlayOn();
}

/// The session goes while the store takes the payment, so that the server refuses to credit it.
class SessionPurchaseScenario : public SessionScenario {
public:
    sandbox::StandInStore& store()
    {
        for (const auto id : {engine::GooglePlayBilling::ID, engine::AmazonPurchasing::ID, engine::AppleStore::ID}) {
            if (auto* found = dynamic_cast<sandbox::StandInStore*>(game.device().find(id))) {
                return *found;
            }
        }
        throw engine::Error("This device has no app store");
    }

    /// The package bought was paid and credited once, and the player plays on with the server's balance shown.
    void expectCreditedOnceAndPlayOn(double balanceBefore)
    {
        // Each store leaves its own popups behind: the news of the chips, the store, or both.
        for (const char* button : {"GET_CHIPS_FEEDBACK_POPUP/button_ok", "GET_CHIPS_POPUP/button_close"}) {
            if (game.canTap(button)) {
                game.tap(button);
                game.advance(1s);
            }
        }
        EXPECT_TRUE(PopupManager::getInstance().popups().empty());

        EXPECT_EQ(server.player().balance, balanceBefore + 15'000);
        EXPECT_EQ(store().paidCount(), 1);
        EXPECT_TRUE(store().heldOrders().empty());
        EXPECT_EQ(game.number("balance_component/value"), std::floor(server.player().balance));
        expectToPlayOn();
    }

    /// Opens the store and buys the package of 15,000 chips, whose payment the store takes `paymentTime` over. Gives
    /// the server's balance before it.
    double buyPackage(engine::Seconds paymentTime)
    {
        store().delay(Step::Purchase, paymentTime);
        game.waitUntilTappable("balance_component");
        game.tap("balance_component");
        game.advance(1.2s);
        const double before = server.player().balance;
        game.tap("package5");
        game.advance(2s);
        return before;
    }
};

class PurchaseOnEachStoreScenario : public SessionPurchaseScenario, public testing::WithParamInterface<const char*> {};

TEST_P(PurchaseOnEachStoreScenario, ForgottenDuringAPurchaseThePurchaseIsCreditedOnceAfterTheLogIn)
{
    log.allowErrors("nventory");
    log.allowErrors("rediting chips");
    log.allowErrors("credit chips");
    log.allowErrors("urchase failed");
    game.setPlatform(GetParam());
    game.start();
    const double before = buyPackage(5s);
    forgetSessions();
    game.advance(10s);
    expectOnePopupAndConfirm();
    game.advance(5s);
    expectCreditedOnceAndPlayOn(before);
}

TEST_P(PurchaseOnEachStoreScenario, ACreditThatTheForgottenSessionRefusesAfterTheLogInAgainIsStillCreditedOnce)
{
    log.allowErrors("nventory");
    log.allowErrors("rediting chips");
    log.allowErrors("credit chips");
    log.allowErrors("urchase failed");
    log.allowErrors("not credited");
    game.setPlatform(GetParam());
    game.start();
    const double before = buyPackage(5s);
    // The credit carries the forgotten key, and its refusal comes only after the player has logged in again.
    server.hang(std::string_view(GetParam()) == "IOS" ? "transactionReceipt" : "/receipt").once();
    forgetSessions();
    game.advance(5s);
    Services::playerService().requestLatestBalance();
    game.advance(5s);
    expectOnePopupAndConfirm();
    game.advance(5s);
    ASSERT_TRUE(Services::sessionService().sessionActive());
    server.release();
    game.advance(30s);
    expectCreditedOnceAndPlayOn(before);
}

TEST_F(SessionPurchaseScenario, APaymentThatLandsWhileALogInWaitsForTheInventoryIsReportedAsCredited)
{
    log.allowErrors("nventory");
    game.setPlatform("ANDROID");
    game.start();
    const double before = buyPackage(40s);
    // Two log-ins while the inventory is slow: the second one comes while the first one's look at the inventory is
    // under way, and the payment lands before that look ends.
    store().delay(Step::Inventory, 40s);
    for (int logIn = 0; logIn < 2; ++logIn) {
        forgetSessions();
        Services::playerService().requestLatestBalance();
        expectOnePopupAndConfirm();
    }
    game.advanceUntil([this] { return game.canTap("GET_CHIPS_FEEDBACK_POPUP/button_ok"); }, 200s);
    EXPECT_TRUE(game.showsText("Successfully processed chip purchase"));
    expectCreditedOnceAndPlayOn(before);
}

INSTANTIATE_TEST_SUITE_P(SessionScenario, PurchaseOnEachStoreScenario, testing::Values("ANDROID", "AMAZON", "IOS"),
                         [](const auto& row) { return std::string(row.param); });

TEST_F(SessionScenario, ManyRefusalsAtOnceShowOnePopupAndRepeatNothing)
{
    sitDown();
    forgetSessions();
    server.forgetRequests();
    game.tap("spinButton");
    Services::playerService().requestLatestBalance();
    Services::playerService().requestBuddiesNames();
    game.advance(20s);
    EXPECT_EQ(errorPopups(), 1);
    EXPECT_EQ(server.count("player/balance"), 1);
    EXPECT_EQ(server.count("buddiesNames"), 1);
    EXPECT_EQ(std::ranges::count(server.commandWords(), "Bet"), 1);
    expectOnePopupAndConfirm();
    expectToPlayOn();
}

/// A chat line, a command of any kind and a picture upload each find out that the server has forgotten the session,
/// and the guest comes back to the same account.
TEST_F(SessionScenario, EveryRoadThatFindsTheSessionForgottenLeadsBackIntoPlay)
{
    const std::vector<std::pair<const char*, std::function<void()>>> roads{
        {"a chat line",
         [this] {
             server.answer("chat/send-command", "Sorry, Session Expired.").once();
             Services::playerService().sendChatMessage("hello");
         }},
        {"a command of any kind",
         [this] {
             server.answer("/any", "Sorry: Session Expired.").once();
             Services::dispatcher().dispatch(GenericCommandMessage{{"ping"}, "any"});
         }},
        {"a picture upload", [] { Services::orvaneWebApi().sendAvatar("\xFF\xD8\xFF face"); }},
    };
    game.start();
    const std::string guest = current().id;
    for (const auto& [road, findOut] : roads) {
        forgetSessions();
        findOut();
        expectOnePopupAndConfirm();
        EXPECT_EQ(current().id, guest) << road;
        expectToPlayOn();
    }
}

TEST_F(SessionScenario, ARefusalOfAnOlderSessionSaysNothingOfTheNewOne)
{
    game.start();
    const std::string older = *Services::sessionService().sessionKey();
    server.delay("player/balance", 5s).once();
    Services::playerService().requestLatestBalance();
    Services::loginService().loginAsGuest();
    game.advance(1s);
    sandbox::Players::closeSession(server.player(), older);
    game.advance(10s);
    EXPECT_EQ(server.requests("player/balance").front().header("O-Session"), older);
    EXPECT_NE(Services::sessionService().sessionKey(), older);
    EXPECT_FALSE(game.showsText(EXPIRED));
}

TEST_F(SessionScenario, AnEmailPlayerIsAskedToLogInAndComesBackToTheSameAccount)
{
    const std::string account = startLoggedInByEmail();
    forgetSessions();
    game.choose(testing_support::Machine::LuckyDials);
    expectOnePopupAndConfirm();

    // Nobody is logged in meanwhile, and no guest takes the player's place.
    EXPECT_TRUE(game.canTap("button_orvane"));
    EXPECT_FALSE(Services::sessionService().sessionActive());
    logInByEmail();
    game.advance(5s);
    EXPECT_EQ(current().id, account);
    expectToPlayOn();
}

TEST_F(SessionScenario, ASocialPlayerComesBackToTheSameAccountWithoutADialogue)
{
    game.allowGuestPrompt();
    game.start();
    game.tap("button_facebook");
    game.advance(5s);
    ASSERT_EQ(Services::storageService().retrieve(LoginTypeEnum::LOGGED), LoginTypeEnum::WITH_FACEBOOK);
    const std::string account = current().id;
    sitDown();
    forgetSessions();
    game.tap("spinButton");
    game.advance(8s);
    expectOnePopupAndConfirm();
    EXPECT_EQ(current().id, account);
    EXPECT_EQ(current().name, Accounts::SOCIAL_NAME);
    expectToPlayOn();
}

TEST_F(SessionScenario, AHeldUpLogOutThatLandsLateEndsNoSessionInUse)
{
    log.allowErrors("Login error!");
    log.allowErrors("Login failed");
    game.allowGuestPrompt();
    game.start();
    server.hang(LOG_OUT).once();
    logInByEmail();

    // The flow gives up on the log-out without a word, and the guest plays on with a new session while the password
    // can be sent again.
    game.advance(20s);
    EXPECT_FALSE(game.shows("LOGIN_ERROR_POPUP"));
    game.advance(1s);
    const std::string guestSession = *Services::sessionService().sessionKey();
    EXPECT_TRUE(server.players().findBySession(guestSession));
    EXPECT_TRUE(game.canTap("button_submit"));

    server.release();
    game.advance(2s);
    EXPECT_EQ(server.players().findBySession(guestSession), &server.player());
    EXPECT_EQ(Services::sessionService().sessionKey(), guestSession);

    game.tap("button_submit");
    game.advance(5s);
    EXPECT_EQ(Services::playerService().playerName(), Accounts::DEMO_NAME);
    EXPECT_EQ(errorPopups(), 0);
    expectToPlayOn();
}

TEST_F(SessionScenario, ASocialConversionWhoseLogOutIsHeldUpEndsInTheSocialAccount)
{
    log.allowErrors("Failed to convert guest account to Facebook account.");
    game.allowGuestPrompt();
    game.start();
    server.fail("guest/convert").once();
    server.hang(LOG_OUT).once();
    game.tap("button_facebook");
    game.advance(20s);
    EXPECT_EQ(Services::playerService().playerName(), Accounts::SOCIAL_NAME);

    server.release();
    game.advance(2s);
    // The prompt, given back to the player while the log-in ran, has gone with its success.
    EXPECT_FALSE(game.shows("later"));
    EXPECT_EQ(current().name, Accounts::SOCIAL_NAME);
    expectToPlayOn();
}

TEST_F(SessionScenario, SittingDownWhenTheSessionGoesShowsThatPopupAloneAndAsksNothingTwice)
{
    sitDownWhileTheSessionGoes();
    expectOnePopupAndConfirm();
    EXPECT_THAT(server.commandWords(), testing::Contains("InitialGetStatus").Times(1));
    EXPECT_FALSE(game.showsText(NOT_FOUND));
    expectToPlayOn();
}

TEST_F(SessionScenario, AStatusRequestRefusedForWantOfASessionIsReportedOnce)
{
    sitDownWhileTheSessionGoes();
    game.waitUntilTappable("button_confirm");
    EXPECT_EQ(log.count("Failed to receive the initial game status in attempt 1"), 1);
    EXPECT_EQ(log.count("Failed to receive the initial game status"), 1);
    expectOnePopupAndConfirm();
    expectToPlayOn();
}

/// A request on the way to a table that gets no answer while the session is gone.
struct UnansweredCase {
    const char* name;
    const char* path;
    const char* body;
};

class UnansweredWhileLostScenario : public SessionScenario, public testing::WithParamInterface<UnansweredCase> {};

TEST_P(UnansweredWhileLostScenario, ShowsNoTableNotFoundOverTheLostSession)
{
    log.allowErrors("timed out");
    log.allowErrors("Timed out");
    log.allowErrors("initial game status");
    // The request that hangs is given up once it has heard nothing for a minute.
    log.allowErrors("Locating table failed");
    log.allowErrors("Error sending game command");
    game.start();
    server.forgetRequests();
    server.hang(GetParam().path).whenBodyHas(GetParam().body);
    game.choose(testing_support::Machine::LuckyDials);
    game.advanceUntil([this] { return server.count(GetParam().path) > 0; }, 30s);
    forgetSessions();
    Services::playerService().requestLatestBalance();
    game.advanceUntil([this] { return game.showsText(EXPIRED); }, 20s);

    // Every try would go unanswered, and the player would be told at length that no table was found.
    game.advance(2min);
    EXPECT_FALSE(game.showsText(NOT_FOUND));
    EXPECT_EQ(errorPopups(), 1);
    server.behave();
    server.release();
    expectOnePopupAndConfirm();
    expectToPlayOn();
}

INSTANTIATE_TEST_SUITE_P(SessionScenario, UnansweredWhileLostScenario,
                         testing::Values(UnansweredCase{"Locate", "table/locate", ""},
                                         UnansweredCase{"InitialStatus", "game/send-command", "InitialGetStatus"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SessionScenario, JoinsThatFailedUnderTheLostSessionDoNotCutShortTheNextOnes)
{
    log.allowErrors("Command failed");
    sitDown();
    auto& sender = game.service<ReelhavenServerSender>();
    // Three joins fail, and the fourth gets through.
    server.swallow("Join");
    server.answer("game/send-command", "EPIC_FAIL").whenBodyHas("Join").times(3);
    sender.sendJoin(JoinMode::ANY_TABLE, 0);
    game.advance(1s);
    ASSERT_THAT(server.commandWords(), testing::Contains("Join").Times(4));
    loseTheSessionAtTheTable();
    expectOnePopupAndConfirm();

    // After the log-in a join that fails is tried again, as the first failure of the new session.
    game.advance(5s);
    server.forgetRequests();
    server.answer("game/send-command", "EPIC_FAIL").whenBodyHas("Join").once();
    sender.sendJoin(JoinMode::ANY_TABLE, 0);
    game.advance(1s);
    EXPECT_THAT(server.commandWords(), testing::Contains("Join").Times(2));
    EXPECT_FALSE(game.showsText("Unable to join seat. Please try again."));
    expectToPlayOn();
}

TEST_F(SessionScenario, ALossThatAConnectionPopupTookThePlaceOfIsShownAgainWhenThatIsDone)
{
    log.allowErrors("Lightstreamer disconnected unexpectedly");
    sitDown();
    loseTheSessionAtTheTable();
    game.network().setOffline(true);
    game.advance(20s);
    game.network().setOffline(false);

    // Whichever way the connection comes back, its button leads to the lost session and not to a table.
    server.forgetRequests();
    game.advanceUntil([this] { return game.canTap("ERROR/button_confirm") && !game.showsText(EXPIRED); }, 60s);
    game.tap("ERROR/button_confirm");
    game.advance(1s);
    EXPECT_THAT(server.commandWords(), testing::Not(testing::Contains("InitialGetStatus")));
    expectOnePopupAndConfirm();
    EXPECT_FALSE(game.showsText(NOT_FOUND));
    expectToPlayOn();
}

TEST_F(SessionScenario, ALogInAgainThatFailedIsShownAgainWhenAConnectionPopupTookItsPlace)
{
    log.allowErrors("Lightstreamer disconnected unexpectedly");
    log.allowErrors("Failed to login as guest.");
    log.allowErrors("ogin fail");
    log.allowErrors("Bootstrap failure");
    log.allowErrors("Error sending game command");
    sitDown();
    loseTheSessionAtTheTable();
    // The network goes as the player taps OK: the guest's log-in again fails, so the client has no session at all,
    // and then the connection's trouble takes the place of the popup that says so.
    const int registrations = server.count("registration/guest/create");
    game.tap("button_confirm");
    game.advanceUntil([&] { return server.count("registration/guest/create") > registrations; }, 10s);
    game.network().setOffline(true);
    game.advance(30s);
    game.network().setOffline(false);

    game.advanceUntil([this] { return game.canTap("ERROR/button_confirm") && !game.showsText(EXPIRED); }, 60s);
    game.tap("ERROR/button_confirm");
    game.advance(1s);
    expectOnePopupAndConfirm();
    EXPECT_FALSE(game.showsText(NOT_FOUND));
    expectToPlayOn();
}

TEST_F(SessionScenario, AConfigurationThatLandsAfterTheLogInThatFollowedItLeavesTheNewSessionAlone)
{
    log.allowErrors("Bootstrap failure");
    sitDown();
    loseTheSessionAtTheTable();
    server.delay(CONFIGURATION, 25s).once();
    game.tap("button_confirm");
    game.advance(40s);
    EXPECT_TRUE(Services::sessionService().sessionActive());
    expectToPlayOn();
}

/// A player at a table whose recovery lands in the device's guest: how the first account logged in, and what keeps
/// it from logging in again.
struct AccountCase {
    const char* name;
    void (*logIn)(SessionScenario&);
    void (*beforeOk)(SessionScenario&);
};

class AnotherAccountScenario : public SessionScenario, public testing::WithParamInterface<AccountCase> {};

TEST_P(AnotherAccountScenario, AtATableEndsInTheLobbyAtOnce)
{
    const std::string account = startLoggedIn(GetParam().logIn);
    sitDown();
    loseTheSessionAtTheTable();
    GetParam().beforeOk(*this);
    expectOnePopupAndConfirm();

    // The player leaves the prompt, and plays on as the device's guest.
    server.forgetRequests();
    game.tap("later");
    game.advanceUntil([this] { return game.canTap("icon_bonus"); }, 10s);
    EXPECT_NE(current().id, account);
    EXPECT_THAT(server.commandWords(), testing::Not(testing::Contains("InitialGetStatus")));
    EXPECT_EQ(game.number("balance_component/value"), std::floor(current().balance));
    expectToPlayOn();
}

INSTANTIATE_TEST_SUITE_P(SessionScenario, AnotherAccountScenario,
                         testing::Values(AccountCase{"EmailPlayer", [](SessionScenario& it) { it.logInByEmail(); },
                                                     [](SessionScenario&) {}},
                                         AccountCase{"SocialPlayerWhoseNetworkSaysNo",
                                                     [](SessionScenario& it) { it.logInBySocialNetwork(); },
                                                     [](SessionScenario& it) { it.refuseTheNextLogIn(); }}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SessionScenario, AnEmailPlayerWhoLogsInAgainAtATableIsSeatedThereAgain)
{
    const std::string account = startLoggedInByEmail();
    sitDown();
    const sandbox::Table* seated = &table();
    loseTheSessionAtTheTable();
    expectOnePopupAndConfirm();
    logInByEmail();
    game.advance(5s);
    EXPECT_EQ(current().id, account);
    EXPECT_TRUE(game.shows("gameView"));
    EXPECT_EQ(server.module<sandbox::Tables>().tableOf(current()), seated);
    expectToPlayOn();
}

TEST_F(SessionScenario, TheSocialButtonOfThePromptLogsInWithoutAConversionWhenThereIsNoSession)
{
    log.allowErrors("Failed to convert");
    startLoggedInByEmail();
    forgetSessions();
    Services::playerService().requestLatestBalance();
    expectOnePopupAndConfirm();
    server.forgetRequests();
    logInBySocialNetwork();
    EXPECT_EQ(server.count("guest/convert"), 0);
    EXPECT_EQ(server.count(LOG_OUT), 0);
    EXPECT_EQ(current().name, Accounts::SOCIAL_NAME);
    expectToPlayOn();
}

TEST_F(SessionScenario, AGuestLogInThatIsUnderWayIsJoinedAndNotRunTwice)
{
    game.start();
    server.forgetRequests();
    server.delay(LOG_IN, 2s).once();
    LoginWithEmail& flow = Services::loginService().loginWithEmail();
    int ended = 0;
    for (int caller = 0; caller < 2; ++caller) {
        flow.login().then(owner, [&ended] { ++ended; });
    }
    game.advance(5s);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(server.count(LOG_IN), 1);
    EXPECT_EQ(server.count("guest/create"), 1);
    owner.cancelAll();
}

/// A request of the guest's log-in that the server answers only after the client has given up on it.
struct LateGuestCase {
    const char* name;
    const char* path;
};

class LateGuestScenario : public SessionScenario, public testing::WithParamInterface<LateGuestCase> {};

TEST_P(LateGuestScenario, AtTheFirstStartLeavesThePopupThatLeadsToALogIn)
{
    log.allowErrors("Failed to login as guest.");
    server.delay(GetParam().path, 40s).once();
    game.launch();
    game.advance(45s);
    // The session that the late answer brings would take the popup away, and the lobby would never open.
    EXPECT_TRUE(game.shows("loadingViewForLobby"));
    expectOnePopupAndConfirm();
    expectToPlayOn();
}

INSTANTIATE_TEST_SUITE_P(SessionScenario, LateGuestScenario,
                         testing::Values(LateGuestCase{"Registration", "registration/guest/create"},
                                         LateGuestCase{"LogIn", LOG_IN}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SessionScenario, AKeyThatTheConfigurationLetsStandIsDroppedWhenItIsRefusedAgain)
{
    game.start();
    const std::string key = *Services::sessionService().sessionKey();
    server.answer("player/balance", "", 401).once();
    Services::playerService().requestLatestBalance();
    expectOnePopupAndConfirm();
    // The server knows the key, so the configuration lets it stand and nobody logs in.
    EXPECT_EQ(Services::sessionService().sessionKey(), key);

    server.forgetRequests();
    server.answer("player/balance", "", 401).once();
    Services::playerService().requestLatestBalance();
    expectOnePopupAndConfirm();
    EXPECT_EQ(server.count(LOG_IN), 1);
    EXPECT_NE(Services::sessionService().sessionKey(), key);
    expectToPlayOn();
}

TEST_F(SessionScenario, ThreeFailedStartUpsAreThreeInARowHoweverManyRecoveriesCameFirst)
{
    log.allowErrors("Bootstrap failure");
    game.start();
    for (int recovery = 0; recovery < 2; ++recovery) {
        forgetSessions();
        Services::playerService().requestLatestBalance();
        expectOnePopupAndConfirm();
    }
    forgetSessions();
    Services::playerService().requestLatestBalance();
    server.fail(CONFIGURATION).times(2);
    expectOnePopupAndConfirm();
    EXPECT_FALSE(game.shows("MAINTENANCE_POPUP"));
    expectToPlayOn();
}

/// A server that cannot be reached, or that is in maintenance, when the player confirms a lost session.
struct ClosedCase {
    const char* name;
    void (*breakServer)(sandbox::TestServer&);
    void (*mendServer)(sandbox::TestServer&);
};

class ClosedGameScenario : public SessionScenario, public testing::WithParamInterface<ClosedCase> {};

TEST_P(ClosedGameScenario, StaysClosedUntilTheServerLetsThePlayerInAndThenOpensByItself)
{
    log.allowErrors("Bootstrap failure");
    log.allowErrors("maintenance mode");
    sitDown();
    loseTheSessionAtTheTable();
    GetParam().breakServer(server);
    game.tap("button_confirm");
    game.waitUntilShown("MAINTENANCE_POPUP", 60s);
    game.advance(3min);
    EXPECT_THAT(popupTypes(), testing::ElementsAre(PopupManager::MAINTENANCE_POPUP));
    EXPECT_FALSE(game.canTap("MAINTENANCE_POPUP/button_confirm"));

    GetParam().mendServer(server);
    game.advanceUntil([] { return PopupManager::getInstance().popups().empty(); }, 35s);
    expectToPlayOn();
}

INSTANTIATE_TEST_SUITE_P(
    SessionScenario, ClosedGameScenario,
    testing::Values(ClosedCase{"Unreachable", [](sandbox::TestServer& it) { it.fail(CONFIGURATION).times(1'000); },
                               [](sandbox::TestServer& it) { it.behave(); }},
                    ClosedCase{
                        "InMaintenance",
                        [](sandbox::TestServer& it) { it.module<sandbox::Configuration>().setMaintenanceMode(true); },
                        [](sandbox::TestServer& it) { it.module<sandbox::Configuration>().makeAvailable(); }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SessionScenario, AGuestLogInThatAnAccountOvertookNeitherTakesItsPlaceNorHoldsUpTheNextFlow)
{
    log.allowErrors("Failed to login as guest.");
    game.start();
    LoginWithEmail& flow = Services::loginService().loginWithEmail();
    server.delay(LOG_IN, 10s).once();
    bool guestFlowEnded = false;
    flow.login().then(owner, [&guestFlowEnded] { guestFlowEnded = true; });
    game.advance(1s);
    flow.loginOrvanePlayer(Accounts::DEMO_ADDRESS, Accounts::DEMO_PASSWORD);
    game.advance(3s);
    EXPECT_TRUE(guestFlowEnded);
    const std::string account = current().id;
    ASSERT_EQ(current().name, Accounts::DEMO_NAME);

    // The guest's answer lands after the account's, and changes nothing.
    game.advance(10s);
    EXPECT_EQ(current().id, account);
    EXPECT_EQ(server.players().findBySession(*Services::sessionService().sessionKey()), &current());

    bool laterFlowEnded = false;
    flow.login().then(owner, [&laterFlowEnded] { laterFlowEnded = true; });
    game.advance(5s);
    EXPECT_TRUE(laterFlowEnded);
    owner.cancelAll();
    expectToPlayOn();
}

/// A way in which the account's log-in fails at the prompt that a lost session opened.
struct FailedLogInCase {
    const char* name;
    void (*tryToLogIn)(SessionScenario&);
    /// What the player taps to go on trying.
    const char* goOn;
};

class FailedLogInAtThePromptScenario : public SessionScenario, public testing::WithParamInterface<FailedLogInCase> {};

TEST_P(FailedLogInAtThePromptScenario, LeavesThePlayerAtThePromptAndNotAGuest)
{
    log.allowErrors("Login error!");
    log.allowErrors("Login failed");
    log.allowErrors("ogin fail");
    const std::string account = startLoggedInByEmail();
    forgetSessions();
    game.choose(testing_support::Machine::LuckyDials);
    expectOnePopupAndConfirm();
    server.forgetRequests();

    GetParam().tryToLogIn(*this);
    game.advance(5s);
    EXPECT_FALSE(Services::sessionService().sessionActive());
    EXPECT_EQ(server.count("guest/create"), 0);
    game.tap(GetParam().goOn);
    game.advance(1s);

    // The player tries again, and comes back to the account.
    if (!game.canTap("button_submit")) {
        logInByEmail();
    } else {
        game.tap("textbox_pass");
        game.press(engine::Key::End);
        for (std::size_t left = std::string_view("guesswork").size(); left > 0; --left) {
            game.press(engine::Key::Backspace);
        }
        game.type(Accounts::DEMO_PASSWORD);
        game.tap("button_submit");
    }
    game.advance(5s);
    EXPECT_EQ(current().id, account);
    EXPECT_EQ(server.count("guest/create"), 0);
    expectToPlayOn();
}

INSTANTIATE_TEST_SUITE_P(SessionScenario, FailedLogInAtThePromptScenario,
                         testing::Values(FailedLogInCase{"SocialNetworkRefused",
                                                         [](SessionScenario& it) {
                                                             it.refuseTheNextLogIn();
                                                             it.tapTheSocialButton();
                                                         },
                                                         "popupManager"},
                                         FailedLogInCase{"WrongPassword",
                                                         [](SessionScenario& it) { it.logInByEmail("guesswork"); },
                                                         "LOGIN_ERROR_POPUP/buttons"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SessionScenario, ALateConfigurationNamesNoPlayerOverTheAccountLoggedInSince)
{
    log.allowErrors("Bootstrap failure");
    game.start();
    const std::string guest = current().id;
    server.answer("player/balance", "", 401).once();
    Services::playerService().requestLatestBalance();
    // The first answer to the start-up comes too late, and names the guest, whose session the server still knows.
    server.hang(CONFIGURATION).once();
    expectOnePopupAndConfirm();
    game.advance(20s);
    // Another account logs in without logging the guest out, as where a log-out has failed.
    Services::loginService().loginWithEmail().loginWithOrvane(Accounts::DEMO_ADDRESS, Accounts::DEMO_PASSWORD);
    game.advance(5s);
    const std::string account = current().id;
    ASSERT_NE(account, guest);

    server.release();
    game.advance(2s);
    EXPECT_EQ(Services::playerService().playerId(), account);
    expectToPlayOn();
}

// The answer to the first attempt of a start comes at last, while the player sits at the table, and the server has
// forgotten the session by then: the answer takes the session away. No start is left to log in again, so the game is
// told of the loss as a refusal would tell it; else it would go on asking without a key, and be refused for good.
TEST_F(SessionScenario, ALateConfigurationThatTakesTheSessionAwayLeadsBackIntoPlayAfterOneOk)
{
    game.start();
    server.hang(CONFIGURATION).once();
    game.launch();
    game.advance(25s);
    sitDown();
    forgetSessions();
    server.release();
    game.advance(1s);
    EXPECT_FALSE(Services::sessionService().sessionActive());
    expectOnePopupAndConfirm();
    expectToPlayOn();
}

TEST_F(SessionScenario, AWrongPasswordSentWhileAGuestLogInWaitsLeavesThePlayerTheGuest)
{
    log.allowErrors("Login error!");
    log.allowErrors("Login failed");
    log.allowErrors("ogin fail");
    log.allowErrors("Failed to login as guest.");
    game.start();
    const std::string guest = current().id;
    LoginWithEmail& flow = Services::loginService().loginWithEmail();
    // The guest log-in that a failed account log-in started is still waiting, so no session is stored.
    server.delay(LOG_IN, 10s).once();
    flow.login();
    game.advance(1s);
    flow.loginOrvanePlayer(Accounts::DEMO_ADDRESS, "guesswork");
    game.advance(15s);
    game.tap("LOGIN_ERROR_POPUP/buttons");
    game.advance(5s);
    EXPECT_TRUE(Services::sessionService().sessionActive());
    EXPECT_EQ(current().id, guest);
    expectToPlayOn();
}

TEST_F(SessionScenario, AnEmailLogInOverAForgottenSessionShowsNoPopupAndLogsIn)
{
    game.allowGuestPrompt();
    game.start();
    forgetSessions();
    logInByEmail();
    game.advance(5s);
    // The refused log-out has ended the session as one that was answered would.
    EXPECT_EQ(errorPopups(), 0);
    EXPECT_FALSE(game.shows("LOGIN_ERROR_POPUP"));
    EXPECT_EQ(current().name, Accounts::DEMO_NAME);
    expectToPlayOn();
}

TEST_F(SessionScenario, ASocialConversionOverAForgottenSessionEndsLoggedInWithNoPopup)
{
    log.allowErrors("Failed to convert guest account to Facebook account.");
    game.allowGuestPrompt();
    game.start();
    forgetSessions();
    game.tap("button_facebook");
    game.advance(10s);
    EXPECT_EQ(current().name, Accounts::SOCIAL_NAME);
    EXPECT_EQ(errorPopups(), 0);
    EXPECT_FALSE(game.showsText(EXPIRED));
    expectToPlayOn();
}

TEST_F(SessionScenario, AtThePromptALostSessionOpenedTheLogInSendsNoLogOut)
{
    log.allowErrors("Login error!");
    log.allowErrors("Login failed");
    startLoggedInByEmail();
    forgetSessions();
    game.choose(testing_support::Machine::LuckyDials);
    expectOnePopupAndConfirm();
    // A server may refuse a log-out that names no session.
    server.fail(LOG_OUT);
    server.forgetRequests();
    logInByEmail();
    game.advance(5s);
    EXPECT_EQ(server.count(LOG_OUT), 0);
    EXPECT_FALSE(game.shows("LOGIN_ERROR_POPUP"));
    EXPECT_EQ(current().name, Accounts::DEMO_NAME);
    expectToPlayOn();
}
}
}
