/*
 * Plays whole visits to the lobby against a sandbox server: start, choice of a machine, failed
 * tables, popups, lost connections, maintenance and a lost GPU context. Most tests call
 * enterLobby, then bend the server, network, package or GPU, act through taps or messages on the
 * bus, and let game time run. What comes of it is read from the screen, from the requests and
 * commands the server has kept, and from the popup manager. Errors that a test provokes are
 * announced to the log, mostly before the step that causes them. Several tests clear the server's
 * requests halfway, so that their later counts cover one step.
 */
#include "engine/core/Json.hpp"
#include "engine/runtime/Gpu.hpp"
#include "gamemodule/components/LobbyMenu.hpp"
#include "gamemodule/components/RHPopupManager.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "gamemodule/messages/ConnectionButtonMessages.hpp"
#include "gamemodule/messages/PlayNowButtonPressed.hpp"
#include "games/slots/leaderboard/GizmoAvatar.hpp"
#include "games/trellion/components/CameraAperture.hpp"
#include "games/trellion/general/PlayNowOperation.hpp"
#include "games/trellion/resources/AssetMessages.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/spriter/AnimationManager.hpp"
#include "infrastructure/availability/MaintenanceService.hpp"
#include "infrastructure/availability/ShowMaintenanceMessage.hpp"
#include "infrastructure/buddy/JoinBuddyButtonPressed.hpp"
#include "infrastructure/communication/ConnectionMessages.hpp"
#include "infrastructure/messages/ClientMessage.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/storage/StorageService.hpp"
#include "infrastructure/table/TableService.hpp"
#include "sandbox/server/accounts/Configuration.hpp"
#include "tests/support/scenario/Scenario.hpp"

#include <map>

namespace reelhaven {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* LOCATE = "table/locate";
constexpr const char* GAME_COMMAND = "game/send-command";

struct LobbyScenario : testing_support::Scenario {
    void enterLobby()
    {
        game.start();
        // Popups that come with the start would keep the machines from being tapped, so they are
        // closed before the wait. The extra second gives the transition time to end.
        popups().closeAllPopups();
        game.waitUntilTappable("icon_bonus");
        game.advance(1s);
    }

    void allowFailedLocates()
    {
        // One failed locate can be reported in several wordings, so a test that fails locates
        // permits them all.
        for (const char* text : {"locate", "Locating table failed", "Request table details failed", "Request failed"}) {
            log.allowErrors(text);
        }
    }

    /// Keeps the kind of every maintenance warning that is shown from now on in `warnings`.
    void hearMaintenanceWarnings()
    {
        Services::bus().on<ShowMaintenanceMessage>(
            owner, [this](const ShowMaintenanceMessage& warning) { warnings.emplace_back(warning.messageType); });
    }

    static PopupManager& popups() { return PopupManager::getInstance(); }

    static std::vector<std::string> popupTypes()
    {
        std::vector<std::string> types;
        // Popups that wait behind another are listed too, so an exact match on this list also
        // rules out one that is not seen.
        for (const PopupPtr& popup : popups().popups()) {
            types.push_back(popup->type());
        }
        return types;
    }

    std::vector<std::string> warnings;

    /// The server's error log, an entry a line of the code and the message, which is what people and tools match.
    std::vector<std::string> errorLog() const
    {
        std::vector<std::string> entries;
        for (const sandbox::Request& request : server.requests("log/error")) {
            // The report travels as JSON text in the ctx field. The code is dumped as bare digits,
            // which gives entries such as "8009 No response on ...".
            const engine::Json report = engine::Json::parse(request.text("ctx"));
            entries.push_back(report["code"].dump() + " " + report["msg"].text());
        }
        return entries;
    }

    // Later children are drawn over earlier ones, so the last in the list is the machine in front.
    std::string frontMachine() { return game.node<LobbyMenu>("carousel").buttonLayer().children().back()->name(); }

    /// The player is told, is back in a working lobby, and holds no table.
    void expectTableNotFound()
    {
        // Waiting for the machine's loading screen first keeps the lobby that is being left from
        // being taken for the one the player comes back to.
        game.waitUntilShown("loadingViewForGame");
        // The long limit leaves room for the repeated attempts that come before the popup.
        game.waitUntilTappable("ERROR_TABLE_NOT_FOUND/button_ok", 100s);
        EXPECT_FALSE(Services::tableService().isPlayerAtTable());
        // Three more seconds give a second popup time to arrive, so the exact list below shows
        // that there is just one.
        game.advance(3s);
        EXPECT_THAT(popupTypes(), ElementsAre("ERROR_TABLE_NOT_FOUND"));
        game.tap("button_ok");
        game.waitUntilTappable("icon_bonus");
        EXPECT_THAT(runtime.audio.playing(), ElementsAre("LobbyMusic"));
        // These two atlases and no others: the textures of the machine that was not reached must
        // have been released.
        EXPECT_THAT(runtime.gpu.loadedTextures(),
                    testing::UnorderedElementsAre("assets/textures/common.atf", "assets/textures/lobby.atf"));
    }
};

TEST_F(LobbyScenario, TheLoaderGivesWayToTheLoadingScreenAndThatToTheLobbyWithItsMusic)
{
    game.launch();
    game.waitUntilShown("loaderPicture");
    game.waitUntilShown("loadingViewForLobby");
    EXPECT_FALSE(game.shows("loaderPicture"));
    // The loading screen must still cover the lobby after 3 s and be gone after 5 s.
    game.advance(3s);
    EXPECT_FALSE(game.shows("lobby"));

    game.advance(2s);
    EXPECT_FALSE(game.shows("loadingViewForLobby"));
    EXPECT_FALSE(game.shows("iris"));
    EXPECT_EQ(game.text("balance_component"), "100,000");
    EXPECT_EQ(game.text("avatar_component"), "Guest");
    EXPECT_FALSE(game.shows("avatarLoading"));
    EXPECT_THAT(runtime.audio.playing(), ElementsAre("LobbyMusic"));

    // The fraction is cut off and not rounded: 250000.9 reads 250,000.
    server.pushToPlayer("PLAYER_BALANCE", R"({"balance":250000.9})");
    game.advance(0.1s);
    EXPECT_EQ(game.text("balance_component"), "250,000");
}

TEST_F(LobbyScenario, ADragTurnsTheCarouselAndATapStartsAnyMachine)
{
    enterLobby();
    std::vector<std::string> started;
    Services::bus().on<PlayNowButtonPressed>(owner, [&](const auto& play) { started.push_back(play.gameVariation); });

    // The speed decides, not the distance: 200 to the left in 3 s falls back to the same machine,
    // and in 0.1 s it turns the carousel to the next.
    game.drag("icon_bonus", {-200, 0}, 3s);
    game.advance(1.1s);
    EXPECT_EQ(frontMachine(), "icon_bonus");

    // The same way again, but thrown.
    game.drag("icon_bonus", {-200, 0}, 0.1s);
    game.advance(1.1s);
    EXPECT_EQ(frontMachine(), "icon_gummy");
    EXPECT_NEAR(game.node("icon_gummy").x(), 0, 1e-6);
    EXPECT_THAT(started, IsEmpty());

    // A drag of 40 is short enough to count as a tap. It lands on a machine that is no longer in
    // front, which has to start all the same.
    game.drag("icon_bonus", {40, 0});
    EXPECT_THAT(started, ElementsAre("Slots All Ranges"));
    game.waitUntilShown("LuckyDialsLogo");
    game.advance(1s);
    EXPECT_FALSE(game.shows("lobby"));
    // Once the machine stands, the lobby has let go of its atlas and its music, so a return has to
    // load them again.
    EXPECT_FALSE(AssetsManager::getTextureAtlas("lobby"));
    EXPECT_THAT(runtime.audio.playing(), Not(Contains("LobbyMusic")));
}

TEST_F(LobbyScenario, APlayerWhoOnlyWatchesTheLocatedTableJoinsItAndTheIrisOpens)
{
    enterLobby();
    // Three failures are the most that still lead to a table: the fourth attempt is the last one a
    // first play makes, as the next test shows.
    server.fail(LOCATE).times(3);
    allowFailedLocates();
    game.tap("icon_bonus");
    game.waitUntilShown("loadingViewForGame");
    game.advanceUntil([&] { return !game.shows("iris"); });

    EXPECT_EQ(server.count(LOCATE), 4);
    EXPECT_EQ(server.lastRequest(LOCATE).field("clientId"), "Default Slots");
    EXPECT_EQ(server.lastRequest(LOCATE).field("variationName"), "Slots All Ranges");
    // The first status tells that the player merely watches, and the join follows from it, so the
    // order matters.
    EXPECT_THAT(server.commandWords(), ElementsAre("InitialGetStatus", "Join"));
    EXPECT_THAT(popupTypes(), IsEmpty());
}

TEST_F(LobbyScenario, FourFailedLocatesLeadBackToTheLobbyAndTheNextPlayGetsOneAttempt)
{
    enterLobby();
    log.expectError("8009");
    allowFailedLocates();
    // No number of times is given, so the failure holds for both plays below.
    server.fail(LOCATE);
    // These are running totals: the first play makes four requests and the second adds one, which
    // gives 5.
    for (const int requests : {4, 5}) {
        game.tap("icon_bonus");
        expectTableNotFound();
        EXPECT_EQ(server.count(LOCATE), requests);
    }
    EXPECT_THAT(errorLog(), Contains("8009 No response on Table Details for 3 consecutive times!"));
}

TEST_F(LobbyScenario, ALocateThatNamesNoTableLeadsStraightBackToTheLobby)
{
    enterLobby();
    log.expectError("Unable to start a game without a table");
    // An answer without a table is not a failed request, so it is not tried again: one locate, no
    // command and no popup. It is given once, so the second tap gets a real table.
    server.answer(LOCATE, "{}").once();
    game.tap("icon_bonus");
    game.waitUntilShown("loadingViewForGame");
    game.waitUntilTappable("icon_bonus");
    EXPECT_EQ(server.count(LOCATE), 1);
    EXPECT_EQ(server.count(GAME_COMMAND), 0);
    EXPECT_THAT(popupTypes(), IsEmpty());

    game.tap("icon_bonus");
    // The game view can be there while the iris still covers it, hence both conditions.
    game.advanceUntil([&] { return game.shows("gameView") && !game.shows("iris"); });
    EXPECT_EQ(server.count(LOCATE), 2);
}

TEST_F(LobbyScenario, ATableThatNeverSendsItsStatusIsAskedThreeTimesAndLeft)
{
    enterLobby();
    log.expectError("8008");
    log.allowErrors("8007");
    server.swallow("InitialGetStatus");
    game.tap("icon_bonus");
    expectTableNotFound();
    // Silence is met with repeats: the status is asked for three times before the table is left. A
    // refusal, two tests further on, ends the matter after one.
    EXPECT_THAT(server.commandWords(),
                ElementsAre("InitialGetStatus", "InitialGetStatus", "InitialGetStatus", "Leave"));
    EXPECT_THAT(errorLog(), Contains("8008 No response on InitialGameStatus for 3 consecutive times!"));
}

TEST_F(LobbyScenario, AStatusRequestThatCannotBeSentLeavesTheTable)
{
    enterLobby();
    log.expectError("8007");
    log.allowErrors("Request failed");
    log.allowErrors("not at a table");
    log.allowErrors("Error sending game command");
    server.fail(GAME_COMMAND).whenBodyHas("InitialGetStatus");
    game.tap("icon_bonus");
    expectTableNotFound();
    // The table was located before the status request failed, so it has to be given back. Contains
    // leaves open how often the status was tried.
    EXPECT_THAT(server.commandWords(), Contains("Leave"));
}

TEST_F(LobbyScenario, ATableThatRefusesItsFirstStatusIsLeftAndNothingIsAskedOfItAfterwards)
{
    enterLobby();
    log.expectError("8007");
    log.expectError("Command failed (reason unknown)");
    server.answer(GAME_COMMAND, "EPIC_FAIL").whenBodyHas("InitialGetStatus");
    game.tap("icon_bonus");
    expectTableNotFound();
    // Ten more seconds give a late repeat time to show up before the commands are compared.
    game.advance(10s);

    // The table is given up on the refusal, and the sender, which would try again at once, hears of that first: a try
    // would go to no table, and its refusal would be one more report of the same failure.
    EXPECT_THAT(server.commandWords(), ElementsAre("InitialGetStatus", "Leave"));
    EXPECT_THAT(errorLog(), ElementsAre("8003 Command failed (reason unknown)",
                                        "8007 Failed to receive the initial game status in attempt 1"));
}

TEST_F(LobbyScenario, ABuddyWhoCannotBeJoinedLeadsBackToTheLobby)
{
    enterLobby();
    // A buddy in a game of the ROULETTE family starts no transition, while one in the BONUS family
    // below does.
    Services::bus().dispatch(JoinBuddyButtonPressed{{.id = "101", .family = "ROULETTE"}});
    game.advance(1s);
    EXPECT_FALSE(game.shows("iris"));

    log.expectError("Failed to locate a table");
    // A buddy's table is looked up through this request and not through table/locate, which is why
    // the count of locates stays 0.
    server.fail("control.txt").whenBodyHas("PLAYERTABLE");
    Services::bus().dispatch(JoinBuddyButtonPressed{{.id = "101", .family = "BONUS"}});
    expectTableNotFound();
    EXPECT_EQ(server.count(LOCATE), 0);
}

TEST_F(LobbyScenario, AMachineWithADamagedAtlasSaysSoAndLeadsBackToTheLobby)
{
    enterLobby();
    log.expectError("Cannot load atlas reels_LD");
    // The file is broken once the lobby stands, so the failure is met when the machine is loaded.
    // The player gets a popup that names the trouble, and its button leads back.
    runtime.package.breakFile("assets/textures/reels_LD.atf");
    game.tap("icon_bonus");
    game.waitUntilTappable("ERROR/button_confirm");
    EXPECT_THAT(game.text("ERROR"), HasSubstr("missing or damaged"));
    game.tap("button_confirm");
    game.waitUntilTappable("icon_bonus");
}

TEST_F(LobbyScenario, AReturnToTheLobbyCallsOffAMachineThatIsNotBuiltYet)
{
    enterLobby();
    // Slow files keep the machine in the making long enough for the return to overtake it.
    runtime.package.setDelay(2s);

    // The machine's loading screen comes up while the lobby's animations are being loaded again.
    log.allowErrors("gizmo_findplayer");
    game.tap("icon_bonus");
    // No time passes between the tap and the return. The machine that was called off must not ask
    // for a table, so no locate may have gone out 8 s later.
    Services::bus().dispatch(GoBackToLobbyMessage{});
    game.advance(8s);
    EXPECT_TRUE(game.canTap("icon_bonus"));
    EXPECT_TRUE(AssetsManager::getTextureAtlas("lobby"));
    EXPECT_EQ(server.count(LOCATE), 0);
}

TEST_F(LobbyScenario, APopupOfHighPriorityGoesFirstAndTheOthersWaitUnseen)
{
    enterLobby();
    const PopupPtr support = popups().addPopup(PopupManager::SUPPORT);
    // Adding a type that is already waiting gives back the popup that is there, so callers can ask
    // twice without stacking two of them.
    EXPECT_EQ(popups().addPopup(PopupManager::SUPPORT), support);
    // This message becomes the ERROR popup. It is added after the support popup and still goes
    // before it.
    Services::bus().dispatch(ClientInformationMessage{"Title", "Text"});
    const PopupPtr rating = popups().addPopup(PopupManager::RATE_APP);
    const PopupPtr question = popups().addPopup(PopupManager::CONFIRMATION);
    EXPECT_EQ(popups().addPopupOnce(PopupManager::SUPPORT), support);
    // The result can be empty, as it is for this type, so a caller has to check it before use.
    EXPECT_FALSE(popups().addPopup(PopupManager::TUTORIAL));
    game.advance(1s);
    for (const char* type : {"SUPPORT", "RATE_APP", "CONFIRMATION"}) {
        EXPECT_FALSE(game.shows(type)) << type;
    }
    EXPECT_FALSE(game.canTap("icon_carnival"));

    // A popup can be closed before its turn. It is disposed of at once and skipped when the next
    // one is chosen.
    question->close();
    EXPECT_TRUE(question->disposed());
    game.tap("ERROR/button_confirm");
    // The rating comes before the support popup although it was added later, so the order is not
    // that of arrival.
    EXPECT_EQ(popups().activePopup(), rating);
    game.advance(1s);
    // The second close must have no effect: if it closed whatever is in front, the support popup
    // would go with it.
    rating->close();
    rating->close();
    game.advance(1s);
    EXPECT_THAT(popupTypes(), ElementsAre("SUPPORT"));
    EXPECT_TRUE(game.canTap("SUPPORT/button_close"));

    game.tap("SUPPORT/button_close");
    game.advance(1s);
    EXPECT_FALSE(game.shows("blende"));
    EXPECT_TRUE(support->disposed());
}

TEST_F(LobbyScenario, ALostConnectionIsFollowedOnOnePopupAndResumesInANewLobby)
{
    enterLobby();
    // The shared pointer keeps the old lobby object alive after it is replaced, so that it can
    // still be asked whether it was disposed of.
    const engine::NodePtr firstLobby = engine::share(game.node("lobby"));
    log.allowErrors("Lightstreamer disconnected unexpectedly");
    game.network().setOffline(true);
    game.waitUntilShown("ERROR", 60s);
    game.advance(1s);
    // While the connection is down the button cannot be used; it becomes tappable with the text of
    // the successful reconnection.
    EXPECT_FALSE(game.canTap("ERROR/button_confirm"));

    // Another popup in between must not make the next step open a second error popup.
    popups().addPopup(PopupManager::SUPPORT);
    game.network().setOffline(false);
    game.advanceUntil([&] { return game.showsText("successfully reconnected"); }, 60s);
    EXPECT_THAT(popupTypes(), ElementsAre("ERROR", "SUPPORT"));

    popups().closePopupByType(PopupManager::SUPPORT);
    game.tap("ERROR/button_confirm");
    game.advance(2s);
    // Confirming builds a new lobby and does not go on with the old one, in contrast to a table,
    // where the same view stays.
    EXPECT_TRUE(firstLobby->disposed());
    EXPECT_TRUE(game.canTap("icon_bonus"));
}

TEST_F(LobbyScenario, AConnectionThatComesBackAtATableResumesThere)
{
    game.enter(testing_support::Machine::LuckyDials);
    const engine::NodePtr view = engine::share(game.node("gameView"));
    log.allowErrors("Lightstreamer disconnected unexpectedly");
    game.network().setOffline(true);
    game.waitUntilShown("ERROR", 60s);
    game.network().setOffline(false);
    game.advanceUntil([&] { return game.showsText("successfully reconnected"); }, 60s);
    game.waitUntilTappable("ERROR/button_confirm");
    // The table's status is asked for as soon as its item is back, since what was pushed in the gap is lost.
    game.advance(1s);
    EXPECT_THAT(server.commandWords(), Contains("ObserverGetStatus"));
    // Drops what the reconnection itself sent, so that the next list holds just what the button
    // causes: one fresh status request and no second join.
    server.forgetRequests();
    game.tap("ERROR/button_confirm");
    game.advance(2s);

    EXPECT_THAT(server.commandWords(), ElementsAre("InitialGetStatus"));
    EXPECT_FALSE(view->disposed());
    EXPECT_TRUE(game.canTap("spinButton"));
}

TEST_F(LobbyScenario, ResumingInTheLobbyDoesNotSeatThePlayerAtTheTableThatSentThemThere)
{
    game.enter(testing_support::Machine::LuckyDials);
    Services::bus().dispatch(GoBackToLobbyMessage{});
    game.waitUntilTappable("icon_bonus");
    server.forgetRequests();
    // At a table this message asks for the status, as the test before shows. After a return to the
    // lobby it must not reach for the table that was left.
    Services::bus().dispatch(ResumeButtonPressed{});
    game.advance(2s);
    EXPECT_THAT(server.commandWords(), IsEmpty());
    EXPECT_TRUE(game.canTap("icon_bonus"));
}

TEST_F(LobbyScenario, AConnectionThatIsLostForAnUnknownReasonOffersARetry)
{
    enterLobby();
    log.expectError("Unsupported: error code=1001");
    // A code that the client does not know is logged as unsupported, and the player still gets a
    // button to go on with.
    Services::bus().dispatch(ConnectionLostMessage(1001));
    game.waitUntilTappable("ERROR/button_confirm");
    EXPECT_EQ(game.text("ERROR/button_confirm"), "Retry");
}

TEST_F(LobbyScenario, EveryFifthLogInBringsTheOfferToRateTheGame)
{
    enterLobby();
    // The stored count is taken as it stands: 5 and 10 bring the offer, 4 and 6 do not, and
    // neither does 0, although it too divides by five.
    for (const int logIns : {0, 4, 5, 6, 10}) {
        // The key ends in the player's id, so the count belongs to one player and not to the
        // device.
        Services::storageService().store("successfulLoginCount." + server.player().id, std::to_string(logIns));
        Services::bus().dispatch(ClientMessage(ClientMessage::LOGGED_IN));
        game.advance(3s);
        EXPECT_EQ(popups().getPopupByType(PopupManager::RATE_APP) != nullptr, logIns == 5 || logIns == 10) << logIns;
        // Without this the offer from 5 would still be there when 6 is checked.
        popups().closeAllPopups();
    }
}

TEST_F(LobbyScenario, AFailedBootstrapWaitsForThePopupsAndEndsWithoutAButton)
{
    log.allowErrors("maintenance mode");
    server.module<sandbox::Configuration>().setMaintenanceMode(true);
    // With slow files the bootstrap can fail before the popups are ready to show, and the
    // maintenance popup then has to wait for them.
    runtime.package.setDelay(2s);
    game.launch();
    game.waitUntilShown("MAINTENANCE_POPUP");
    game.advance(10s);
    EXPECT_THAT(popupTypes(), ElementsAre("MAINTENANCE_POPUP"));
    EXPECT_FALSE(game.shows("lobby"));
}

TEST_F(LobbyScenario, AScheduledMaintenanceTakesThePlaceOfThePromotionCheck)
{
    // 91 minutes and not 90: the start uses up some seconds, and the text counts whole minutes, so
    // what is left of the 91 reads 1 h 30 min.
    server.module<sandbox::Configuration>().scheduleMaintenance(clock.epochMillis() +
                                                                engine::Milliseconds(91min).count());
    game.start();
    game.advance(1s);
    EXPECT_THAT(game.text("MAINTENANCE_POPUP"), HasSubstr("1 h 30 min"));
    // The promotion check would ask for this, and it gives way to the maintenance popup.
    EXPECT_EQ(server.count("inGameMessage"), 0);
}

TEST_F(LobbyScenario, EachMaintenanceWarningComesOnceHoweverOftenThePlayerVisitsTheLobby)
{
    server.module<sandbox::Configuration>().scheduleMaintenance(clock.epochMillis() +
                                                                engine::Milliseconds(30min).count());
    enterLobby();
    // Listening begins after the lobby is entered, so the warning shown at the start is not in the
    // list.
    hearMaintenanceWarnings();
    game.enter(testing_support::Machine::LuckyDials);
    game.leaveTable();
    popups().closeAllPopups();
    // With 30 minutes to go, the warnings for 10 and 5 minutes fall after 20 and 25 minutes, both
    // within these 26. The visit to a table sets the lobby up again, and a second schedule would
    // double them.
    game.advance(26min);
    EXPECT_THAT(warnings, ElementsAre("MAINTENANCE_STARTS_IN_10_MIN", "MAINTENANCE_STARTS_IN_5_MIN"));
}

/// A pushed countdown that holds no instant, or one left out, is the server's word that no instant is set: the one that
/// was announced is cleared, and its warnings with it, while the status stays as the server last set it.
TEST_F(LobbyScenario, ACountdownWithoutAnInstantClearsTheAnnouncedMaintenanceAndLeavesTheStatus)
{
    server.module<sandbox::Configuration>().scheduleMaintenance(clock.epochMillis() +
                                                                engine::Milliseconds(30min).count());
    enterLobby();
    hearMaintenanceWarnings();
    server.pushToPlayer("COUNTDOWN", R"({"countdown":null})");
    game.advance(1s);
    const MaintenanceService& maintenance = Services::maintenanceService();
    // The service marks a missing instant with NaN, which is unequal even to itself, so a
    // comparison by value could not find it.
    EXPECT_TRUE(std::isnan(maintenance.maintenanceStartsAtMillis()));
    EXPECT_EQ(maintenance.status(), MaintenanceService::MAINTENANCE_SCHEDULED);
    popups().closeAllPopups();
    // The same 26 minutes in which both warnings would otherwise have come.
    game.advance(26min);
    EXPECT_THAT(warnings, IsEmpty());
    game.enter(testing_support::Machine::LuckyDials);
    // The status still says scheduled, but with no instant set it must not keep the player from a
    // machine.
    EXPECT_TRUE(game.canTap("spinButton"));
}

TEST_F(LobbyScenario, TheBadgeShowsANewNameAsTypedAndDoesNotPostIt)
{
    enterLobby();
    game.tap("avatar_component");
    // Cleared after the tap, so that requests made while the profile opens do not count.
    server.forgetRequests();
    // Left open on purpose: the badge has to take the new name before anything has confirmed it.
    const engine::Deferred<> unanswered;
    popups().dispatchEvent(RHPopupManager::NAME_CHANGED, NameChange{"JOHNNY", unanswered.promise()});
    game.advance(1s);
    EXPECT_EQ(game.text("avatar_component"), "JOHNNY");
    EXPECT_EQ(server.count("displayName"), 0);
}

TEST_F(LobbyScenario, AfterALossOfTheGpuContextTheLobbyLooksTheSameAndFetchesItsAvatarAgain)
{
    // The side panel is built anew, and its tabs glow meanwhile.
    const auto pictureWithoutPanel = [this] {
        game.node("socialCenter").setVisible(false);
        return game.picture();
    };
    enterLobby();
    const engine::Bitmap before = pictureWithoutPanel();
    const engine::TexturePtr avatar = game.node<GizmoAvatar>("avatarPicture").texture();
    runtime.gpu.loseContext();
    game.picture();
    game.advance(1s);
    // The avatar comes from the server, so it is a new texture object after the loss. The pixels
    // compared below show that it looks the same as before.
    EXPECT_NE(game.node<GizmoAvatar>("avatarPicture").texture(), avatar);
    EXPECT_TRUE(pictureWithoutPanel().pixels == before.pixels);
}

/// Each group of atlases tells of its textures on its own, and each time the views ask again for the pictures they
/// show: the askings of one moment share one fetch of each picture, and every view still shows its player.
TEST_F(LobbyScenario, AfterALossOfTheGpuContextEachPictureIsFetchedOnceInTheLobbyAndAtATable)
{
    const auto expectEachPictureOnce = [this](const char* where) {
        // Cleared before the loss, so that the counts cover this one reload and not the pictures
        // fetched on the way in.
        server.forgetRequests();
        runtime.gpu.loseContext();
        game.picture();
        game.advance(2s);
        std::map<std::string, int> fetches;
        for (const auto& request : server.requests("player/picture")) {
            // Counted by target, so two views that show the same player and fetch separately would
            // give 2 here.
            ++fetches[request.target];
        }
        // An empty map would pass the loop below without a single check, so it is ruled out first.
        EXPECT_THAT(fetches, Not(IsEmpty())) << where;
        for (const auto& [target, count] : fetches) {
            EXPECT_EQ(count, 1) << where << ": " << target;
        }
    };
    enterLobby();
    const engine::TexturePtr before = game.node<GizmoAvatar>("avatarPicture").texture();
    expectEachPictureOnce("lobby");
    const engine::TexturePtr after = game.node<GizmoAvatar>("avatarPicture").texture();
    EXPECT_NE(after, before);
    // A new texture alone could be the empty picture, so its name is checked as well.
    EXPECT_NE(after->name, "gizmo_none");
    game.enter(testing_support::Machine::LuckyDials);
    game.advance(2s);
    expectEachPictureOnce("table");
}

/// The display engine holds the textures of every group of atlases, so when it starts over its groups go with it:
/// each start holds the same groups as the first, and a loss of the GPU later restores no more of them.
TEST_F(LobbyScenario, EachStartOverOfTheDisplayKeepsAsManyGroupsOfAtlasesAsTheFirstStart)
{
    int restored = 0;
    const auto restoredByALoss = [&restored, this] {
        // Set back before the loss, so the result counts the groups restored by this loss alone,
        // one message for each.
        restored = 0;
        runtime.gpu.loseContext();
        game.advance(1s);
        return restored;
    };
    const auto startOver = [this] {
        runtime.gpu.surfaceError.emit(engine::Gpu::CONTEXT_NOT_AVAILABLE);
        game.advance(7s);
        popups().closeAllPopups();
        game.waitUntilTappable("icon_bonus");
        game.advance(1s);
    };
    enterLobby();
    // Subscribed after the lobby is entered, so messages sent during the start are not counted.
    Services::bus().on<TexturesRestoredMessage>(owner, [&restored] { ++restored; });
    // The number is measured and not written down, since the later rounds have to match it,
    // whatever it is. At least two shows that there are several groups to keep count of.
    const int first = restoredByALoss();
    EXPECT_GE(first, 2);
    // Several rounds, because a group left behind by each start would add up and push the count
    // above the first.
    for (int round = 0; round < 3; ++round) {
        startOver();
        EXPECT_EQ(restoredByALoss(), first) << "start-over " << round;
        EXPECT_TRUE(AssetsManager::getTexture("gizmo_none")) << "start-over " << round;
    }

    // What an answer opens while the display starts over, as the chips store's thanks, still finds its pictures.
    runtime.gpu.surfaceError.emit(engine::Gpu::CONTEXT_NOT_AVAILABLE);
    // This falls into the gap: the next test finds the stage still empty 0.9 s after the same
    // error.
    game.advance(0.1s);
    EXPECT_TRUE(AssetsManager::findTexture("button_green"));
    EXPECT_TRUE(AssetsManager::findTexture("gizmo_none"));
}

TEST_F(LobbyScenario, AGpuThatRefusesItsContextMakesTheDisplayStartOver)
{
    game.launch();
    // The first error falls into the launch, barely half a second in, and the second meets a lobby
    // that is already up, so both cases are covered.
    game.advance(0.51s);
    for (int round = 0; round < 2; ++round) {
        runtime.gpu.surfaceError.emit(engine::Gpu::CONTEXT_NOT_AVAILABLE);
        game.advance(0.9s);
        // The old display is gone and the new one has not come yet, so for a moment the stage is
        // empty.
        EXPECT_EQ(engine::Stage::current().content().numChildren(), 0);
        game.advance(6s);
        popups().closeAllPopups();
        game.waitUntilTappable("icon_bonus");
    }
    // An error with another code does not start the display over, and the lobby stays.
    runtime.gpu.surfaceError.emit(1);
    EXPECT_TRUE(game.shows("lobby"));
}

TEST_F(LobbyScenario, TheIrisTakes26FramesEachWayAndALaterTransitionReplacesAnEarlierOne)
{
    enterLobby();
    auto& iris = game.node<CameraAperture>("iris");
    std::string steps;
    // Makes a callback that adds one letter, so the string records which callbacks ran and in what
    // order. An x would come from the abandoned transition.
    const auto note = [&](char step) { return [&steps, step] { steps += step; }; };
    const engine::Deferred<> abandoned;
    // The iris closes, shows the loading screen until the promise is resolved, then runs the first
    // callback, and runs the last one when it is open again.
    iris.animate(note('x'), abandoned.promise(), note('x'), LOBBY_VIEW);
    // Four frames more than the closing takes: the iris stands closed, and since the promise is
    // open, not even the first callback has run.
    advanceFrames(30);
    EXPECT_TRUE(game.shows("loadingViewForLobby"));
    iris.animate(note('c'), std::nullopt, note('o'), LOBBY_VIEW);
    game.advance(2s);
    EXPECT_EQ(steps, "co");

    iris.animate(note('C'), std::nullopt, note('O'), LOBBY_VIEW);
    // The promise of the replaced transition is resolved late, in the middle of another one. Its
    // callbacks must not run, or an x would appear below.
    abandoned.resolve();
    // 25 frames are not enough and the 26th closes the iris, which gives C. Another 26 open it,
    // which gives O, 52 frames in all.
    for (const char* expected : {"coC", "coCO"}) {
        advanceFrames(25);
        EXPECT_NE(steps, expected);
        advanceFrames(1);
        EXPECT_EQ(steps, expected);
    }
    EXPECT_FALSE(game.shows("iris"));
}

/// The start's own lobby waits out a short loading screen, and a machine may be chosen and left meanwhile. The return
/// from it then loads the lobby's pictures again, which the machine let go of, and shows the lobby once they are in:
/// the start's lobby does not come before them.
TEST_F(LobbyScenario, TheStartsOwnLobbyWaitsForAReturnThatIsStillLoadingWhatTheLobbyIsDrawnWith)
{
    game.launch();
    // The log tells when the bootstrap is done. The machine is chosen right then, in the gap
    // before the start's own lobby is shown.
    game.advanceUntil([&] { return log.contains("_label=bootstrap,_properties={}} was resolved"); });
    Services::dispatcher().dispatch(PlayNowButtonPressed{std::string(PlayNowOperation::RH_VARIATION)});
    // The machine's screen is built, and the lobby's pictures let go of.
    game.advanceUntil([&] { return !AssetsManager::getTextureAtlas(RHGameAssets::LOBBY); });
    // The files are slow just for the first second of the return, in which the start's own lobby
    // could otherwise get ahead of the pictures.
    runtime.package.setDelay(3s);
    Services::dispatcher().dispatch(GoBackToLobbyMessage{});
    game.advance(1s);
    runtime.package.setDelay(0s);
    popups().closeAllPopups();
    game.waitUntilTappable("icon_bonus");
    // A lobby built before its atlas was back would have logged this.
    EXPECT_FALSE(log.contains("Missing picture"));
}

/// A return to the lobby that begins while the machine's pictures are still coming shows the lobby, also when the
/// lobby's own pictures come before the machine's.
TEST_F(LobbyScenario, AReturnThatBeginsWhileTheMachineIsStillLoadingShowsTheLobby)
{
    enterLobby();
    // Just the machine's background is held up, so the machine is still incomplete when the return
    // begins, although the lobby's atlas has already been let go of.
    runtime.package.setDelay("assets/textures/background_LD.atf", 3s);
    Services::dispatcher().dispatch(PlayNowButtonPressed{std::string(PlayNowOperation::RH_VARIATION)});
    game.advanceUntil([&] { return !AssetsManager::getTextureAtlas(RHGameAssets::LOBBY); });
    // The lobby's atlas comes after 2 s, and the machine's while the lobby's animations are still coming.
    runtime.package.setDelay(2s);
    Services::dispatcher().dispatch(GoBackToLobbyMessage{});
    game.waitUntilTappable("icon_bonus");
    EXPECT_FALSE(game.shows("gameView"));
    // A tappable machine does not show that the animations are in as well. The late end of the
    // machine's loading must not have cut the lobby's short.
    EXPECT_TRUE(AnimationManager::getAnimationData(RHGameAssets::LOBBY_SHEEN));
}

}
}
