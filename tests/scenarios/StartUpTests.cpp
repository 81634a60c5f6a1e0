#include "games/trellion/push/PushNotificationService.hpp"
#include "infrastructure/availability/MaintenanceService.hpp"
#include "infrastructure/availability/ShowMaintenanceMessage.hpp"
#include "infrastructure/configuration/ClientMetadata.hpp"
#include "infrastructure/configuration/ConfigurationLoader.hpp"
#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/events/ApplicationStatusMessage.hpp"
#include "infrastructure/facebook/FacebookMessage.hpp"
#include "infrastructure/forceupdate/ClientUpgradeMessage.hpp"
#include "infrastructure/login/LoginService.hpp"
#include "infrastructure/login/PasswordService.hpp"
#include "infrastructure/login/RegistrationService.hpp"
#include "infrastructure/messages/ClientMessage.hpp"
#include "infrastructure/messages/StartUpMessages.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/storage/StorageService.hpp"
#include "infrastructure/util/StringUtils.hpp"
#include "infrastructure/util/SymmetricalEncryptor.hpp"
#include "sandbox/device/AndroidExtension.hpp"
#include "sandbox/device/StandInPush.hpp"
#include "sandbox/device/StandInSocialNetwork.hpp"
#include "sandbox/server/accounts/Accounts.hpp"
#include "sandbox/server/accounts/Configuration.hpp"
#include "tests/support/scenario/Outcome.hpp"
#include "tests/support/scenario/Scenario.hpp"
#include "tests/support/scenario/TableScenario.hpp"

#include <fmt/core.h>

#include <cmath>

namespace reelhaven {

namespace {

using engine::Json;
using sandbox::Accounts;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing_support::outcomeOf;
using testing_support::resultOf;

// These are fragments that are searched for within a path, not whole paths. That is why this one
// matches both "//api/1.1/configuration/..." and "/api/1.1/configuration/...", whichever base
// address the game was given.
constexpr const char* CONFIGURATION = "api/1.1/configuration";
// Narrower than the "registration/guest" that `accountRequests` looks for: a conversion,
// "registration/guest/convert/...", is no match for this one.
constexpr const char* REGISTRATION = "guest/create";
constexpr const char* LOG_IN = "web-login/login";
constexpr const char* LOG_OUT = "public/logout";
constexpr const char* ERROR_LOG = "log/error";

struct StartUpScenario : testing_support::Scenario {
    /// Starts the game, and notes in `heard` what the start-up and the log-in announce.
    void start()
    {
        // Several tests start more than once, and each start is judged by its own announcements.
        heard.clear();
        game.launch();
        // The bus is asked for after the container exists, so the launch has to come first. The
        // listeners are then in place before the 3 s below, in which the rest of the start takes
        // place.
        game.advanceUntil(engine::Container::exists);
        note<BootstrapSuccessEnterLobby>([](const auto&) { return "lobby"; });
        note<BootstrapFailed>([](const auto& message) { return "failed " + message.errorCodes; });
        note<ClientUpgradeMessage>([](const auto& message) { return message.upgradeAction; });
        note<ShowMaintenanceMessage>([](const auto& message) { return message.messageType; });
        note<FacebookMessage>([](const auto& message) { return message.type; });
        // Of the client messages, just the log-in is noted; the others leave no entry, so they
        // cannot upset an exact comparison of `heard`.
        Services::bus().on<ClientMessage>(owner, ClientMessage::LOGGED_IN, [this] { heard.emplace_back("logged_in"); });
        // An undisturbed start reaches the lobby within these 3 s. Tests with a slow or silent
        // server add their own time to them, so their sums begin at 3 s.
        game.advance(3s);
    }

    /// Starts as a guest and forgets what that took.
    void startAsGuest()
    {
        start();
        // Requests that follow the opening of the lobby get a second to go out, so that they are
        // forgotten too and later counts begin at zero.
        game.advance(1s);
        heard.clear();
        server.forgetRequests();
    }

    // `describe` is captured by value because the listener runs long after this call has returned.
    // Its result must be something a std::string can be built from, since that is what `heard`
    // stores.
    template <typename M>
    void note(auto describe)
    {
        Services::bus().on<M>(owner, [this, describe](const M& message) { heard.emplace_back(describe(message)); });
    }

    /// The paths of the requests that concern the account, in order.
    std::vector<std::string> accountRequests() const
    {
        std::vector<std::string> paths;
        for (const sandbox::Request& request : server.requests()) {
            // The wider "registration/guest" takes in both the creation of a guest and its
            // conversion. Requests for anything else, such as the language or the error log, are
            // left out, so the tests can compare the exact list.
            if (StringUtils::containsAnyOf(request.path(), {CONFIGURATION, "registration/guest", LOG_IN, LOG_OUT})) {
                paths.emplace_back(request.path());
            }
        }
        return paths;
    }

    // The result of the log-in is not looked at here; callers judge it by `heard`, the requests
    // and the storage. The 2 s cover the longest path: log-out, refused log-in, new registration
    // and the guest's log-in.
    void logInByEmail(const char* password)
    {
        Services::loginService().loginWithEmail().loginOrvanePlayer(Accounts::DEMO_ADDRESS, password);
        game.advance(2s);
    }

    // "none" means that nothing is stored under the key. It differs from "no_session", which is a
    // value that the game itself keeps under "O-Session".
    static std::string stored(const std::string& key)
    {
        return Services::storageService().retrieve(key).value_or("none");
    }
    static PlayerService& players() { return Services::playerService(); }

    /// The failed log-in left no session: the player is asked to log in again, and the OK opens the lobby.
    void expectToBeAskedAgainAndLetIn()
    {
        // The caller must have set a log-in fault that is used up by now, as with `once()`;
        // otherwise the attempt that the button starts would fail as well.
        game.waitUntilTappable("button_confirm");
        EXPECT_TRUE(game.showsText("Your session has expired. Please login again."));
        EXPECT_THAT(heard, IsEmpty());

        game.tap("button_confirm");
        game.advance(3s);
        EXPECT_THAT(heard, ElementsAre("lobby"));
        EXPECT_NE(stored("O-Session"), "no_session");
    }
    static LoginWithFacebook& socialLogin() { return Services::loginService().loginWithFacebook(); }
    sandbox::StandInSocialNetwork& socialNetwork() { return game.device().get<sandbox::StandInSocialNetwork>(); }

    // `server` is inherited, so it is ready when this reference is bound.
    sandbox::Configuration& remote = server.module<sandbox::Configuration>();
    // One entry for each noted announcement in order of arrival, so `ElementsAre` proves the order
    // as well as the absence of any further one.
    std::vector<std::string> heard;
};

// The storage is empty here, so the start has to go through all three steps: configuration,
// registration, log-in.
TEST_F(StartUpScenario, AFirstStartRegistersTheDevicesGuestAndLogsItIn)
{
    start();
    EXPECT_THAT(accountRequests(),
                ElementsAre("//api/1.1/configuration/ANDROID/SLOTS/com.orvane.reelhaven",
                            "/api/1.1/registration/guest/create", "/web-login/login/SLOTS/ANDROID/ORVANE"));
    const std::string& id = game.device().deviceId();
    // The guest's address and password are both made from the device id. For an id of abc the body
    // holds emailAddress=abc%40SLOTS.x and password=abc, where %40 is the encoded @.
    EXPECT_EQ(server.lastRequest(REGISTRATION).body,
              fmt::format("platform=ANDROID&gameType=SLOTS&displayName=GUEST&avatarUrl=default&emailAddress={0}%"
                          "40SLOTS.x&password={0}&partner=ORVANE",
                          id));
    // The client context is URL-encoded JSON: for an id of abc it reads {"DEVICE_ID":"abc"}.
    EXPECT_EQ(server.lastRequest(LOG_IN).body,
              fmt::format("email={0}%40SLOTS.x&password={0}&clientContext=%7B%22DEVICE_ID%22%3A%22{0}%22%7D", id));
    EXPECT_FALSE(server.lastRequest(LOG_IN).header("O-Session"));
    EXPECT_EQ(server.requests("social/send-command").at(0).body, "publish|SLOTS");

    EXPECT_THAT(heard, ElementsAre("lobby"));
    // The addresses are compared, so the stored session must belong to this very player and not to
    // one that merely looks the same.
    EXPECT_EQ(server.players().findBySession(stored("O-Session")), &server.player());
    EXPECT_EQ(stored("LOGGED"), "AS_GUEST");
    // The key ends in the player's id, so each player has a count of their own, and a later log-in
    // as someone else begins at 1.
    EXPECT_EQ(stored("successfulLoginCount." + server.player().id), "1");
    EXPECT_THAT(stored("tracking_id"), MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    EXPECT_TRUE(players().guestPlayer());
    EXPECT_TRUE(runtime.lifeCycle.keptAwake);
    EXPECT_FALSE(game.shows("loaderPicture"));
}

TEST_F(StartUpScenario, ARestartKeepsTheSessionAndThePlayerOnEveryPlatform)
{
    for (const std::string platform : {"ANDROID", "IOS", "AMAZON"}) {
        SCOPED_TRACE(platform);
        // Without this, the second platform would find the first one's session, and `startAsGuest`
        // would be a restart instead of a first start.
        runtime.storage = {};
        game.setPlatform(platform);
        startAsGuest();
        const std::string session = stored("O-Session");
        const std::string trackingId = stored("tracking_id");
        const std::string playerId = players().playerId().value();

        start();
        // A stored session makes the configuration request enough: neither a registration nor a
        // log-in follows.
        EXPECT_THAT(accountRequests(),
                    ElementsAre("//api/1.1/configuration/" + platform + "/SLOTS/com.orvane.reelhaven"));
        EXPECT_EQ(server.lastRequest(CONFIGURATION).header("O-Session"), session);
        EXPECT_EQ(server.count("language/set"), 1);
        EXPECT_THAT(heard, ElementsAre("lobby"));
        EXPECT_EQ(players().playerId(), playerId);
        EXPECT_EQ(stored("tracking_id"), trackingId);
        // The restart counts as a successful log-in although no log-in request was sent: 1 from
        // the first start, 2 now.
        EXPECT_EQ(stored("successfulLoginCount." + playerId), "2");
        // The name of the store depends on the platform: iOS has one of its own, while ANDROID and
        // AMAZON both use the Android preferences.
        EXPECT_EQ(runtime.storage.read(platform == "IOS" ? "com.orvane.reelhaven_SLOTS"
                                                         : sandbox::AndroidExtension::PREFERENCES,
                                       "O-Session"),
                  session);
        game.stop();
    }
}

// The game already holds a session here, so each start takes the player from the configuration's
// answer and not from a log-in. That answer is where the flag is changed.
TEST_F(StartUpScenario, OnlyTrueMakesThePlayerThatTheConfigurationNamesAGuest)
{
    startAsGuest();
    const std::pair<const char*, bool> cases[] = {
        {"true", true}, {R"("true")", true}, {"false", false}, {R"("false")", false}, {"null", false}};
    for (const auto& [guest, expected] : cases) {
        // The raw JSON is put in place of `true`: the case "\"false\"" turns "guest":true into
        // "guest":"false". The search is for that exact text, so it relies on the server writing
        // no blank after the colon. Answers to other requests pass unchanged.
        server.setAnswerFilter([guest](const sandbox::Request& request, std::string bytes) {
            return engine::contains(request.path(), CONFIGURATION)
                       ? engine::replaceFirst(bytes, R"("guest":true)", std::string(R"("guest":)") + guest)
                       : bytes;
        });
        start();
        EXPECT_EQ(players().guestPlayer(), expected) << guest;
    }
}

TEST_F(StartUpScenario, AForgottenSessionLeadsBackToTheSameGuest)
{
    log.expectError("Device already registered for guest-play");
    startAsGuest();
    // The server drops the session while the game still keeps it. The game then has to register
    // again, is told that the device is already known, and still gets back to the same player by
    // logging in.
    server.player().sessionDigests.clear();
    start();
    EXPECT_THAT(heard, ElementsAre("lobby"));
    EXPECT_EQ(server.players().findBySession(stored("O-Session")), &server.player());
}

TEST_F(StartUpScenario, TheGuestPasswordComesFromTheSettingsOnIosAndWithoutADeviceId)
{
    // Without this extension the game has no device id to build the guest from, and falls back to
    // "developer" for both the address and the password.
    game.device().uninstall<sandbox::AndroidExtension>();
    start();
    EXPECT_EQ(server.lastRequest(LOG_IN).text("email"), "developer@SLOTS.x");
    EXPECT_EQ(server.lastRequest(LOG_IN).text("password"), "developer");
    EXPECT_THAT(heard, ElementsAre("lobby"));

    game.stop();
    runtime.storage = {};
    // On iOS the two parts come from different places: the address from the device id, the
    // password from the setting below.
    game.setPlatform("IOS");
    game.configure("deployment/iosGuestPassword", "abcdefgh");
    start();
    EXPECT_EQ(server.lastRequest(LOG_IN).text("email"), game.device().deviceId() + "@SLOTS.x");
    EXPECT_EQ(server.lastRequest(LOG_IN).text("password"), "abcdefgh");
}

TEST_F(StartUpScenario, ThreeFailedAttemptsEndASeriesAndARetryBeginsTheNext)
{
    log.expectError("Bootstrap failure");
    // Five failures are three for the first series and two for the second. The third attempt of
    // the second series is then answered, which makes six requests in all and opens the lobby.
    server.fail(CONFIGURATION).times(5);
    start();
    EXPECT_EQ(server.count(CONFIGURATION), 3);
    EXPECT_THAT(heard, ElementsAre("failed 2004,2001,1001"));
    const auto report = engine::Json::parse(server.lastRequest(ERROR_LOG).text("ctx"));
    EXPECT_EQ(report["msg"].text(), "Bootstrap failure");
    // The report carries the first of the codes that the failure announced: 2004 out of
    // "2004,2001,1001".
    EXPECT_EQ(report["code"].number(), 2004);

    // The listeners of the first start are still in place and `heard` is not cleared, so the next
    // check sees both series one after the other.
    Services::dispatcher().dispatch(BootstrapRetryButtonPressed{});
    game.advance(3s);
    EXPECT_EQ(server.count(CONFIGURATION), 6);
    EXPECT_THAT(heard, ElementsAre("failed 2004,2001,1001", "lobby"));

    int changes = 0;
    Services::bus().on<ApplicationStatusMessage>(owner, [&changes] { ++changes; });
    game.deactivate();
    EXPECT_EQ(changes, 1) << "The watchers of the failed attempts still report";
    // The listener refers to the local `changes`, so it must be gone before this function returns
    // and the game is taken down.
    owner.cancelAll();
}

TEST_F(StartUpScenario, MaintenanceModeIsTriedOnceAndShortensTheNextSeries)
{
    log.expectError("Bootstrap failure");
    log.allowErrors("server is in maintenance mode");
    remote.setMaintenanceMode(true);
    start();
    // An answer that names maintenance mode ends the series at once, where a broken request would
    // be tried three times.
    EXPECT_EQ(server.count(CONFIGURATION), 1);

    remote.makeAvailable();
    remote.disable();
    Services::dispatcher().dispatch(StartBootstrapProcess{});
    game.advance(3s);
    // One request from the first series and two from this one.
    EXPECT_EQ(server.count(CONFIGURATION), 3);
    EXPECT_THAT(heard, ElementsAre("failed 2005,2001,1006", "failed 2006"));
    EXPECT_TRUE(Services::maintenanceService().isGameDisabled());
    EXPECT_EQ(server.count(REGISTRATION), 0);
}

TEST_F(StartUpScenario, ASilentServerIsGivenUpOnAndItsLateAnswerOpensNothing)
{
    server.hang(CONFIGURATION);
    start();
    // With the 3 s of the start this makes 43 s, and the last of the three attempts is still
    // waiting. The failure is announced after that.
    game.advance(40s);
    EXPECT_THAT(heard, IsEmpty());
    game.advance(5s);
    EXPECT_EQ(server.count(CONFIGURATION), 3);

    // The held answers are all let go now. The series is over, so they must lead neither to the
    // lobby nor to a registration.
    server.release();
    game.advance(5s);
    EXPECT_THAT(heard, ElementsAre("failed 9001"));
    EXPECT_EQ(server.count(REGISTRATION), 0);
}

// The first attempt of a start with a session gives up on a configuration that is slow to come, and the next one opens
// the lobby. When the first answer comes at last, it is still taken in, but the attempt that asked for it is over: the
// lobby is not announced a second time, and the connection that is up is left alone.
TEST_F(StartUpScenario, AConfigurationThatComesAfterItsAttemptHasEndedIsTakenInAndSettlesNothing)
{
    startAsGuest();
    server.delay(CONFIGURATION, 18s).once();
    start();
    // 17 s have passed since the start: the first attempt has been given up, the second has opened
    // the lobby, and the first answer is still 1 s away.
    game.advance(14s);
    EXPECT_THAT(heard, ElementsAre("lobby"));
    const int sessions = server.count("create_session");
    // The version is changed before the late answer goes out and after the second one came, so
    // finding 7.5 in the game proves that the late answer was taken in.
    remote.set("latest-version", "7.5");

    game.advance(10s);
    EXPECT_EQ(server.count(CONFIGURATION), 2);
    EXPECT_EQ(Services::configurationService().latestVersion(), "7.5");
    EXPECT_EQ(server.count("create_session"), sessions);
    EXPECT_THAT(heard, ElementsAre("lobby"));
}

// The late answer of the first attempt comes while the second still waits for its own: it must not start the
// connection, which the second attempt is about to start, and would then cut short.
TEST_F(StartUpScenario, AConfigurationThatComesWhileANewerAttemptWaitsLeavesTheStartToIt)
{
    startAsGuest();
    // The newest fault comes first: the first request waits 18 s, the second 10 s.
    server.delay(CONFIGURATION, 10s).once();
    server.delay(CONFIGURATION, 18s).once();
    start();
    const int sessions = server.count("create_session");

    // At 20 s the first answer, due at 18 s, has arrived, while the second request is still within
    // its own 10 s. A stream session opened by now could only come from the late answer.
    game.advance(17s);
    EXPECT_EQ(server.count(CONFIGURATION), 2);
    EXPECT_EQ(server.count("create_session"), sessions);
    EXPECT_THAT(heard, IsEmpty());

    game.advance(10s);
    EXPECT_THAT(heard, ElementsAre("lobby"));
    // Exactly one more stream session: the second attempt connected, and the first did not do so
    // as well.
    EXPECT_EQ(server.count("create_session"), sessions + 1);
}

TEST_F(StartUpScenario, AForcedUpdateStopsTheStartAndARecommendedOneDoesNot)
{
    // The first version is the lowest one that may still play, the second the newest. The game's
    // own lies below 7.0.26 but not below 7.0.25, so the first pair forces an update and the
    // second merely recommends one.
    remote.setVersions("7.0.26", "7.1");
    start();
    EXPECT_THAT(heard, ElementsAre("UPDATE_FORCED"));
    EXPECT_EQ(server.count(REGISTRATION), 0);

    remote.setVersions("7.0.25", "7.1");
    start();
    EXPECT_THAT(heard, ElementsAre("UPDATE_RECOMMENDED", "lobby"));
}

TEST_F(StartUpScenario, AScheduledMaintenanceIsWarnedOfAtEachMarkThatIsStillAhead)
{
    // Maintenance is due at 420 s, and the guest's start uses up about 4 s. The windows below
    // therefore end at about 114, 124, 364 and 424 s, and the marks fall at 120 s (5 min left),
    // 360 s (1 min left) and 420 s. The 10 minute mark is already past and is not announced.
    remote.scheduleMaintenance(clock.epochMillis() + engine::Milliseconds(7min).count());
    startAsGuest();
    const auto warningsWithin = [this](engine::Seconds time) {
        heard.clear();
        game.advance(time);
        // A set, so a warning that is repeated within the window counts once, and the order within
        // the window does not matter.
        return std::set(heard.begin(), heard.end());
    };
    EXPECT_THAT(warningsWithin(110s), IsEmpty());
    EXPECT_THAT(warningsWithin(10s), ElementsAre("MAINTENANCE_STARTS_IN_5_MIN"));
    EXPECT_THAT(warningsWithin(4min), ElementsAre("MAINTENANCE_STARTS_IN_1_MIN"));
    EXPECT_THAT(warningsWithin(1min), ElementsAre("MAINTENANCE_STARTS_NOW"));

    // The running game has to learn of this by itself: it is not started again before the check.
    remote.disable();
    game.advance(1s);
    EXPECT_TRUE(Services::maintenanceService().isGameDisabled());
}

TEST_F(StartUpScenario, AMaintenanceThatIsPutOffIsWarnedOfOnlyAtItsNewInstant)
{
    remote.scheduleMaintenance(clock.epochMillis() + engine::Milliseconds(7min).count());
    startAsGuest();
    remote.scheduleMaintenance(clock.epochMillis() + engine::Milliseconds(60min).count());
    heard.clear();
    // The old instant, 7 minutes after the test began, falls within these ten minutes and would
    // show itself here if it were still being watched.
    game.advance(10min);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(Services::maintenanceService().isGameDisabled());

    // This brings the time to about 51 minutes, just past the 10 minute mark of the new instant,
    // which lies at 50.
    game.advance(41min);
    EXPECT_THAT(heard, testing::Contains("MAINTENANCE_STARTS_IN_10_MIN"));
}

/// The server says 0 for no maintenance in a session, as it does to the search for a table, so the player is let in
/// and warned of nothing, as when it says null. An instant from before this game's time is damage, and only that
/// instant is passed over: the player is let in all the same, and the game is not closed.
TEST_F(StartUpScenario, ASessionsMaintenanceInstantOfZeroIsNoneAndOneOfOneIsPassedOver)
{
    log.allowErrors("Device already registered");
    int damaged = 0;
    // The registration's session, then the log-in's; or only the log-in's.
    const auto startWith = [&](const Json& startsAt, int sessions) {
        damaged = 0;
        // `damaged` is shared with the test, which reads it afterwards; the other two are copied,
        // because the filter goes on being used after `startWith` has returned.
        server.setAnswerFilter([&damaged, startsAt, sessions](const sandbox::Request& request, std::string bytes) {
            const std::string_view path = sessions == 2 ? "registration/guest" : LOG_IN;
            // With `sessions` at 2 the registration and the log-in both qualify; with 1 both
            // entries are the log-in. Once enough sessions have been changed, further answers pass
            // as they are.
            if (damaged == sessions || !StringUtils::containsAnyOf(request.path(), {path, LOG_IN})) {
                return bytes;
            }
            Json reply = Json::parse(bytes);
            // The session sits under a different name depending on the answer, so both names are
            // tried. The changed copy has to be set back into the reply to have an effect.
            for (const char* session : {"sessionDetails", "sessionInformation"}) {
                if (reply.has(session)) {
                    Json details = reply[session];
                    reply.set(session, details.set("maintenanceStartsAtMillis", startsAt));
                    ++damaged;
                }
            }
            return reply.dump();
        });
        // A kept session would make the next round a restart, with no registration or log-in whose
        // answer could be changed.
        runtime.storage = {};
        game.stop();
        game.setPlatform("ANDROID");
        start();
    };
    for (const Json& none : {Json(0.0), Json()}) {
        // Json(0.0) is the number 0 and Json() is null; the check of `damaged` after this makes
        // sure that both sessions really were changed.
        startWith(none, 2);
        EXPECT_EQ(damaged, 2);
        EXPECT_THAT(heard, ElementsAre("lobby")) << none.dump();
        game.advance(10min);
        EXPECT_EQ(Services::maintenanceService().status(), MaintenanceService::AVAILABLE);
        // The absence of an instant is kept as NaN, which equals nothing, not even itself, so it
        // has to be tested with `isnan`.
        EXPECT_TRUE(std::isnan(Services::maintenanceService().maintenanceStartsAtMillis()));
    }

    startWith(Json(1.0), 1);
    EXPECT_TRUE(log.contains("Passing over a maintenance instant that makes no sense in the session: 1"));
    EXPECT_THAT(heard, ElementsAre("lobby"));
    game.advance(10min);
    EXPECT_FALSE(Services::maintenanceService().isGameDisabled());
}

TEST_F(StartUpScenario, AGuestLogInThatFailsKeepsTheLobbyClosed)
{
    log.expectError("Failed to login as guest.");
    log.allowErrors("Login");
    log.allowErrors("Invalid json");
    // Four ways for an answer to be no log-in: authenticated but without a session, refused with
    // an empty session, valid JSON that is no object, and no JSON at all.
    for (const char* reply :
         {R"({"authenticationResult": {"authenticated": true}})",
          R"({"authenticationResult": {"authenticated": false}, "sessionInformation": {}})", "null", "<html>"}) {
        runtime.storage = {};
        game.stop();
        game.setPlatform("ANDROID");
        server.answer(LOG_IN, reply);
        start();
        EXPECT_THAT(heard, IsEmpty()) << reply;
        EXPECT_EQ(stored("O-Session"), "no_session");
    }
    // One report for each of the four answers.
    EXPECT_EQ(log.count("Login failed!"), 4);
}

TEST_F(StartUpScenario, AFailedGuestLogInAsksThePlayerToLogInAgainAndTheNextTryOpensTheLobby)
{
    log.expectError("Failed to login as guest.");
    log.expectError("Login failed: error code = 1001");
    // The second try registers the device again, because the first one got as far as the
    // registration before its log-in failed.
    log.allowErrors("Device already registered");
    server.fail(LOG_IN).once();
    start();
    expectToBeAskedAgainAndLetIn();
}

TEST_F(StartUpScenario, AGuestLogInThatNeverAnswersIsGivenUpAndTheNextTryOpensTheLobby)
{
    log.allowErrors("Device already registered");
    server.hang(LOG_IN).once();
    start();
    // After 23 s the game is still waiting for the log-in and has not asked the player anything;
    // the helper below then waits until it does.
    game.advance(20s);
    EXPECT_FALSE(game.showsText("Your session has expired. Please login again."));
    expectToBeAskedAgainAndLetIn();
}

TEST_F(StartUpScenario, StoredOverridesApplyAndABadLevelStopsNothing)
{
    // The overrides are written where the game keeps its own values on Android, and before the
    // launch, because the start itself has to find them.
    const auto preset = [this](const char* key, const char* value) {
        runtime.storage.write(sandbox::AndroidExtension::PREFERENCES, key, value);
    };
    preset("override.baseConfigurationUrl", "http://127.0.0.1:8750");
    preset("override.sosLoggingHost", "viewer.test");
    preset("override.sosLoggingLevel", "loud");
    start();
    // This address has no slash at its end, so the path begins with a single one, unlike the
    // "//api/" of the default address.
    EXPECT_THAT(accountRequests().at(0), testing::StartsWith("/api/"));
    EXPECT_EQ(runtime.logOutputs.viewerHosts.back(), "viewer.test");
    EXPECT_TRUE(log.contains("Unsupported log level: loud"));
    EXPECT_THAT(heard, ElementsAre("lobby"));
}

TEST_F(StartUpScenario, ASessionThatComesWithTheMetadataIsTheOneThatTheConfigurationIsAskedWith)
{
    startAsGuest();
    const ClientMetadata metadata{.platform = "ANDROID", .gameType = "SLOTS", .clientId = "app", .session = "given"};
    // The empty answer names no session, so the "given" found in storage can only have come from
    // the metadata. It also has to replace the session that the guest's start left there.
    server.answer(CONFIGURATION, "{}");
    game.service<ConfigurationLoader>().loadBase(server.url(), metadata);
    game.advance(1s);
    EXPECT_THAT(server.lastRequest(CONFIGURATION).target, testing::HasSubstr("session=given"));
    EXPECT_EQ(stored("O-Session"), "given");
}

TEST_F(StartUpScenario, AConfigurationThatNamesNoPlatformSaysSoAndKeepsTheLoader)
{
    log.expectError("Invalid Platform type \"Palm\"");
    game.configure("variables/platform", "Palm");
    // The driver's own start, which sets up no listeners: the checks below read the log outputs,
    // the screen and the server's requests instead.
    game.start();
    EXPECT_TRUE(runtime.logOutputs.consoleEnabled);
    EXPECT_TRUE(game.shows("loaderPicture"));
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(StartUpScenario, TheGameCanBeEndedInAnyFrameOfItsStart)
{
    log.allowErrors("Device already registered for guest-play");
    // The 42 runs each end one frame later than the one before, so the stop falls into a different
    // stage of the start. `launch` is used because `start` would run on for 3 s.
    for (int frames = 28; frames < 70; ++frames) {
        runtime.storage = {};
        game.setPlatform("ANDROID");
        game.launch();
        advanceFrames(frames);
        game.stop();
        // Anything still pending after the stop gets a chance to run, and to do harm, before the
        // next launch.
        advanceFrames(5);
    }
    start();
    EXPECT_THAT(heard, ElementsAre("lobby"));
}

TEST_F(StartUpScenario, AnEmailLogInReplacesTheGuest)
{
    startAsGuest();
    logInByEmail(Accounts::DEMO_PASSWORD);
    // The guest is logged out before the log-in is tried. A refused log-in therefore has no
    // session to return to, and the guest must be logged in anew, as the next test shows.
    EXPECT_THAT(accountRequests(),
                ElementsAre("/public/logout/ANDROID/SLOTS", "/web-login/login/SLOTS/ANDROID/ORVANE"));
    EXPECT_THAT(heard, ElementsAre("logged_in"));
    EXPECT_EQ(players().playerName(), Accounts::DEMO_NAME);
    EXPECT_FALSE(players().guestPlayer());
    EXPECT_EQ(stored("LOGGED"), "WITH_EMAIL");
    EXPECT_EQ(stored("successfulLoginCount." + players().playerId().value()), "1");
}

TEST_F(StartUpScenario, ARefusedEmailLogInAndAFailedLogOutBothEndAsGuest)
{
    log.expectError("3001: Login failed (provider=ORVANE, error=Your email address or password is incorrect.)");
    log.allowErrors("Login error!");
    log.allowErrors("Device already registered for guest-play");
    startAsGuest();
    logInByEmail("wrong");
    EXPECT_THAT(accountRequests(),
                ElementsAre("/public/logout/ANDROID/SLOTS", "/web-login/login/SLOTS/ANDROID/ORVANE",
                            "/api/1.1/registration/guest/create", "/web-login/login/SLOTS/ANDROID/ORVANE"));
    // The text shown is what follows "error=" up to the closing bracket, here "No luck.", without
    // the provider.
    EXPECT_EQ(LoginWithEmail::textToShow(engine::Error("Login failed (provider=ORVANE, error=No luck.)")), "No luck.");

    server.forgetRequests();
    server.fail(LOG_OUT);
    logInByEmail(Accounts::DEMO_PASSWORD);
    // When the log-out fails, the email log-in is not even tried: the list goes straight from the
    // log-out to the guest's registration.
    EXPECT_THAT(accountRequests(), ElementsAre("/public/logout/ANDROID/SLOTS", "/api/1.1/registration/guest/create",
                                               "/web-login/login/SLOTS/ANDROID/ORVANE"));
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(server.players().findBySession(stored("O-Session")), &server.player());
    EXPECT_EQ(players().playerId(), server.player().id);
    EXPECT_EQ(stored("LOGGED"), "AS_GUEST");
}

TEST_F(StartUpScenario, APasswordResetCarriesNoSessionAndNeedsTheServersYes)
{
    log.expectError("Invalid server response for password reset");
    startAsGuest();
    EXPECT_EQ(outcomeOf(game, Services::passwordService().resetPassword(Accounts::DEMO_ADDRESS)), "resolved");
    const sandbox::Request request = server.lastRequest("reset-password");
    EXPECT_EQ(request.target, "//api/1.0/player/transactions/reset-password");
    EXPECT_EQ(request.body, "email=player%40example.com&gameType=SLOTS");
    // A guest is logged in at this point, yet the request must not carry the session.
    EXPECT_FALSE(request.header("O-Session"));
    EXPECT_EQ(outcomeOf(game, Services::passwordService().resetPassword("nobody@example.com")), "rejected 3004");
}

TEST_F(StartUpScenario, AGuestIsConvertedInPlaceToASocialOrAnEmailAccount)
{
    startAsGuest();
    const PlayerPtr guest = players().player();
    EXPECT_EQ(outcomeOf(game, socialLogin().login(true)), "resolved");
    EXPECT_THAT(socialNetwork().shown(), ElementsAre("logIn email"));
    EXPECT_THAT(accountRequests(), ElementsAre("/api/1.0/registration/guest/convert/FACEBOOK"));
    EXPECT_EQ(server.lastRequest("convert").body, "gameType=SLOTS&accessToken=" + socialNetwork().token);
    EXPECT_THAT(heard, ElementsAre("GUEST_ACCOUNT_CONVERTED"));
    // The same object is still in use, so whoever holds a pointer to the guest sees the new name
    // and the cleared guest flag without fetching the player again.
    EXPECT_EQ(players().player(), guest);
    EXPECT_EQ(guest->name(), Accounts::SOCIAL_NAME);
    EXPECT_FALSE(guest->guest());
    EXPECT_EQ(stored("LOGGED"), "WITH_FACEBOOK");

    EXPECT_EQ(outcomeOf(game, Services::loginService().logout()), "resolved");
    // Called without an address or password, this has to bring a guest back, since the
    // registration below converts one.
    EXPECT_EQ(outcomeOf(game, Services::loginService().loginWithEmail().login()), "resolved");
    EXPECT_EQ(outcomeOf(game, Services::registrationService().convertGuestPlayAccountToOrvaneAccount(
                                  "Robin", "robin@example.com", "secret")),
              "resolved");
    EXPECT_EQ(players().playerName(), "Robin");
    EXPECT_EQ(stored("LOGGED"), "WITH_EMAIL");
}

TEST_F(StartUpScenario, ASocialUserWhoHasAnAccountIsLoggedInToItEvenAtTheSecondTry)
{
    log.expectError("Facebook user already has an account.");
    log.allowErrors("Login failed");
    log.allowErrors("Facebook login failure");
    startAsGuest();
    // The account exists before the log-in, so the conversion is refused and the game has to
    // switch to that account instead.
    const sandbox::Player& account = server.module<Accounts>().socialAccount(socialNetwork().token);
    // The first of the two log-ins below uses up this fault, which gives "LOGIN_FAILED"; the
    // repeat succeeds and gives "logged_in".
    server.fail(LOG_IN).once();
    EXPECT_EQ(outcomeOf(game, socialLogin().login(true)), "resolved");
    EXPECT_THAT(accountRequests(),
                ElementsAre("/api/1.0/registration/guest/convert/FACEBOOK", "/public/logout/ANDROID/SLOTS",
                            "/web-login/login/SLOTS/ANDROID/FACEBOOK", "/web-login/login/SLOTS/ANDROID/FACEBOOK"));
    EXPECT_FALSE(server.lastRequest(LOG_IN).field("fallback"));
    // The network's own dialog was shown once: the second try makes do with the token from the
    // first.
    EXPECT_THAT(socialNetwork().shown(), ElementsAre("logIn email"));
    EXPECT_THAT(heard, ElementsAre("LOGIN_FAILED", "logged_in"));
    EXPECT_EQ(players().playerId(), account.id);
    EXPECT_EQ(stored("LOGGED"), "WITH_FACEBOOK");

    game.advance(1s);
    EXPECT_EQ(resultOf(game, players().getFacebookProfilePicture())->width, 200);
    EXPECT_EQ(server.count("graph/" + account.externalId + "/picture"), 1);
}

TEST_F(StartUpScenario, ASocialLogInThatTheSdkDoesNotGrantLeavesTheGuestAlone)
{
    using Outcome = sandbox::StandInSocialNetwork::Outcome;
    log.expectError("24002: Login cancelled by user");
    log.expectError("24003: error=The social network is not available, notifyFacebookUser=true, errorCode=2");
    log.expectError("3002: Facebook login failure");
    startAsGuest();
    for (const auto& [supported, outcome] :
         {std::pair{false, Outcome::Accept}, {true, Outcome::Cancel}, {true, Outcome::Fail}}) {
        socialNetwork().supported = supported;
        socialNetwork().outcome = outcome;
        EXPECT_NE(outcomeOf(game, socialLogin().login(true)), "resolved");
    }
    EXPECT_THAT(heard, ElementsAre("LOGIN_FAILED", "LOGIN_FAILED", "LOGIN_FAILED"));
    // No log-out was sent, so the guest's session was never put at risk by the attempt.
    EXPECT_THAT(accountRequests(), IsEmpty());
    EXPECT_TRUE(players().guestPlayer());
}

TEST_F(StartUpScenario, AFallbackIdentityTravelsEncrypted)
{
    startAsGuest();
    EXPECT_EQ(outcomeOf(game, socialLogin().loginWithFacebook("token",
                                                              AuthenticationFallback{"42", "Sam", "sam@example.com"})),
              "resolved");
    // The game's own encryptor reads the field back, and the JSON lists the three values in the
    // order in which they were passed above.
    EXPECT_EQ(game.service<SymmetricalEncryptor>().decrypt(server.lastRequest(LOG_IN).text("fallback")),
              R"({"externalId":"42","displayName":"Sam","emailAddress":"sam@example.com"})");
}

TEST_F(StartUpScenario, NoSecretReachesTheLogOrTheServersErrorLog)
{
    constexpr const char* PASSWORD = "an0ther-passw0rd";
    log.allowErrors("");
    game.configure("variables/logLevel", "TRACE");
    game.configure("deployment/encryptorKey", "0123456789secret");
    game.configure("tapjoy/token", "secretOfferWallToken");
    start();
    // Makes sure that the push token has been sent, since it is one of the secrets looked for
    // below.
    Services::pushNotificationService().registerPushToken();
    game.advance(1s);
    const std::string session = stored("O-Session");

    // Each kind of request that carries a secret fails in each way: broken, refused, and answered with a cut-off key.
    server.fail(CONFIGURATION).once();
    // The answer breaks off inside the string, so a parser that quotes its input would reveal the
    // session. The newest fault is used first: the first attempt gets this, the second breaks, and
    // the third goes through.
    server.answer(CONFIGURATION, R"({"session": ")" + session).once();
    start();
    server.answer("player/balance", "denied", 500).once();
    players().requestLatestBalance();
    logInByEmail(PASSWORD);
    server.answer(LOG_IN, R"({"sessionInformation": {"encodedSession": ")" + session).once();
    logInByEmail(PASSWORD);
    server.fail("convert").once();
    server.fail(LOG_IN).once();
    ASSERT_EQ(outcomeOf(game, socialLogin().login(true)), "resolved");
    game.advance(1s);

    std::set<std::string> secrets{
        game.device().deviceId(), socialNetwork().token, game.device().get<sandbox::StandInPush>().token(), PASSWORD,
        "0123456789secret",       "secretOfferWallToken"};
    for (const sandbox::Request& request : server.requests()) {
        // The sessions that were really sent are gathered here, as they change with each log-in. A
        // request without the header adds the known session, and not an empty text, which would be
        // found in any log.
        secrets.insert(request.header("O-Session").value_or(session));
    }
    // Guards the loop below against passing because there was nothing to search.
    ASSERT_GT(server.count(ERROR_LOG), 5);
    for (const std::string& secret : secrets) {
        EXPECT_FALSE(log.contains(secret)) << secret;
        for (const sandbox::Request& report : server.requests(ERROR_LOG)) {
            EXPECT_THAT(report.text("ctx"), testing::Not(testing::HasSubstr(secret)));
        }
    }
}

/// The stream drops while the player sits at the table, and while it is being brought back, the configuration that the
/// first attempt of the start gave up on comes at last. It must not start the connection again: that would cut the
/// reconnection short, and the player would be left watching its popup.
class LateConfigurationScenario : public testing_support::TableScenario {
protected:
    void SetUp() override
    {
        log.expectError("Lightstreamer disconnected unexpectedly");
        // The session is stored before, so that the late answer is for the session that the game still holds.
        game.start();
        // Holds back one request of the second start; the next attempt is answered and opens the
        // lobby.
        server.hang(CONFIGURATION).once();
        game.launch();
        // Long enough for the first attempt to be given up and the second to reach the lobby, from
        // where a table can be joined.
        game.advance(25s);
        sitDown();
    }

    /// The stream stays away until the configuration has come, and then comes back, or not.
    void comeLateDuringAReconnection(bool streamComesBack)
    {
        // Set before the stream drops, so that the reconnection fails from its first try and is
        // still under way when the configuration arrives.
        server.fail("create_session");
        server.dropStream();
        game.advance(3s);
        ASSERT_TRUE(game.showsText("Please wait while we try to reconnect you"));
        server.release();
        game.advance(1s);
        if (streamComesBack) {
            server.behave();
        }
        // The button can be tapped once the reconnection has ended, well or badly, so both tests
        // continue from the same point.
        game.waitUntilTappable("ERROR/button_confirm");
    }
};

TEST_F(LateConfigurationScenario, TheReconnectionGoesOnAndSaysThatItIsBack)
{
    comeLateDuringAReconnection(true);
    EXPECT_TRUE(game.showsText("Success!"));
    game.tap("ERROR/button_confirm");
    expectToFollowTheServer();
}

TEST_F(LateConfigurationScenario, TheReconnectionGoesOnAndOffersARetryWhenItFails)
{
    comeLateDuringAReconnection(false);
    EXPECT_TRUE(game.showsText("Unable to connect"));
    // The server has to recover before the tap, because the tap starts the retry at once. The
    // second wait is for the popup of that retry, which reports success.
    server.behave();
    game.tap("ERROR/button_confirm");
    game.waitUntilTappable("ERROR/button_confirm");
    EXPECT_TRUE(game.showsText("Success!"));
    game.tap("ERROR/button_confirm");
    expectToFollowTheServer();
}

}

}
