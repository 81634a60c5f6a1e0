/*
 * Runs the game against a sandbox server and device and checks what passes between them: error
 * reports, push tokens, achievements, promotion checks, stored sound settings. Whatever a run must
 * find at its start, such as platform, configuration or a stored record, is put in place before
 * game.start(). The tests then move the game's clock by hand with game.advance and read what the
 * server, the mixer or the device has recorded. Handlers on the message bus write to shared
 * pointers, which the test body reads once the clock has moved on.
 */
#include "engine/core/Numbers.hpp"
#include "engine/core/Range.hpp"
#include "games/trellion/promotions/PromotionMessage.hpp"
#include "games/trellion/push/PushNotificationService.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/communication/ConnectionMessages.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/model/SoundSettings.hpp"
#include "infrastructure/network/ConnectivityService.hpp"
#include "infrastructure/services/DevicePropertyService.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/tracking/OrvaneTrackingService.hpp"
#include "sandbox/device/AndroidExtension.hpp"
#include "sandbox/device/IosDeviceInfo.hpp"
#include "sandbox/device/StandInPush.hpp"
#include "tests/support/scenario/Scenario.hpp"

#include <fmt/core.h>

namespace reelhaven {

namespace {

using engine::Json;
using testing::ElementsAre;

constexpr OrvaneLogger LOG("DeviceTests");

// Both helpers advance the clock by 0.2 s after their trigger, so a caller can check the outcome
// straight after the call.
struct DeviceScenario : testing_support::Scenario {
    /// What the server's error log is told of an error entry.
    Json reportOf(const std::string& message, const engine::ErrorPtr& error = nullptr)
    {
        log.allowErrors(message);
        // Earlier requests are dropped so that the count below is of this entry's report alone,
        // not of one from the start or from a previous call.
        server.forgetRequests();
        LOG.error(message, error);
        game.advance(0.2s);
        // An undefined Json means that nothing was posted, which the offline test checks with
        // isDefined(). Otherwise the entry is the JSON text inside the ctx field of the latest
        // post.
        return server.count("log/error") == 0 ? Json() : Json::parse(server.lastRequest("log/error").text("ctx"));
    }

    void pushNews(const char* type, const char* image)
    {
        server.pushToPlayer("NEWS_EVENT",
                            Json::object({{"type", type}, {"image", image}, {"news", Json::object()}}).dump());
        game.advance(0.2s);
    }
};

TEST_F(DeviceScenario, AnErrorEntryIsPostedWithTheFactsOfTheDeviceAndThePlayer)
{
    // The report is expected even with the log level at OFF, so that level must not govern the
    // posting of errors.
    game.configure("variables/logLevel", "OFF");
    game.start();
    // The message goes in with 300 characters and is expected back with 255: a long one is cut,
    // not refused.
    const Json report = reportOf(std::string(300, 'm'), makeError(102, "broken"));
    EXPECT_EQ(server.lastRequest("log/error").target, "//api/1.0/log/error");
    EXPECT_FALSE(server.lastRequest("log/error").header("O-Session"));
    for (const auto& [key, value] : Json::Members{{"msg", std::string(255, 'm')},
                                                  {"code", 102},
                                                  {"gameType", "SLOTS"},
                                                  {"version", "7.0.26"},
                                                  {"platform", "ANDROID"},
                                                  {"api", "30"},
                                                  {"playerId", server.player().id}}) {
        // Dumped text keeps the types apart: code has to be the number 102, while api has to be
        // the string "30" with its quotes.
        EXPECT_EQ(report[key].dump(), value.dump()) << key;
    }

    // A plain engine::Error has no code to give, so the key has to be absent rather than present
    // with some filler, while the stack trace is still sent.
    const Json uncoded = reportOf("plain failure", std::make_shared<engine::Error>("broken"));
    EXPECT_TRUE(uncoded.has("stacktrace"));
    EXPECT_FALSE(uncoded.has("code"));
}

TEST_F(DeviceScenario, WhileTheNetworkIsGoneNothingIsReportedAndThenTheConnectionReturns)
{
    game.start();
    // The handler holds its own share of the flag, so the flag stays valid for as long as the bus
    // keeps the handler.
    const auto reconnected = std::make_shared<bool>(false);
    Services::bus().on<ConnectionReestablishedMessage>(owner, [reconnected] { *reconnected = true; });

    // Only the message says so: the monitor itself still finds a network.
    log.allowErrors("Unsupported: error code=1001");
    Services::dispatcher().dispatch(NetworkUnavailable{});
    EXPECT_FALSE(reportOf("while away").isDefined());
    // The server has to see the player go offline too: the message ends the connection and does
    // not merely silence the reports.
    EXPECT_FALSE(server.players().isOnline(server.player()));

    Services::dispatcher().dispatch(NetworkAvailable{});
    EXPECT_TRUE(reportOf("when back").isDefined());
    // Reports resume within the 0.2 s of reportOf, but the connection may take longer to come
    // back, so the clock runs until the bus announces it.
    game.advanceUntil([&] { return *reconnected; });
}

TEST_F(DeviceScenario, IosGivesOnlyItsOwnFactsAndPrefersTheKeyChainsId)
{
    game.setPlatform("IOS");
    game.start();
    auto& extension = game.device().get<sandbox::IosDeviceInfo>();
    extension.setFact("getDeviceId", "vendor");
    // getDeviceId already answers "vendor" here, yet the service still gives the device's own id,
    // so the key chain is asked first. The vendor's id serves only after the key chain's fact has
    // been overwritten.
    EXPECT_EQ(Services::devicePropertyService().deviceId(), game.device().deviceId());
    extension.setFact("getDeviceIdFromKeyChainStore", "");
    EXPECT_EQ(Services::devicePropertyService().deviceId(), "vendor");
    EXPECT_EQ(Services::devicePropertyService().currencyCode(), "GBP");
    EXPECT_EQ(reportOf("on a tablet")["model"].type(), Json::Type::Null);
}

// At the first check 20 min 59 s have passed since the start and the game still runs, so the count
// must have begun anew after the first minute. Two seconds later, 20 min 1 s after the
// KillTimerMessage, it is over. Neither the Back key nor deactivate() ends the game by itself.
TEST_F(DeviceScenario, OnlyTwentyMinutesWithoutASpinEndTheGame)
{
    game.start();
    game.press(engine::Key::Back);
    game.advance(1min);
    Services::dispatcher().dispatch(KillTimerMessage{});
    game.deactivate();
    game.advance(20min - 1s);
    EXPECT_FALSE(game.exited());
    game.advance(2s);
    EXPECT_TRUE(game.exited());
}

TEST_F(DeviceScenario, SoundSettingsLastOverARestartAndADamagedRecordGivesTheDefaults)
{
    // This text does not parse as JSON. The start has to survive it and fall back to sounds on and
    // a volume of 0.6.
    runtime.storage.write("gameData", "settings", "{broken");
    game.start();
    EXPECT_TRUE(Services::soundSettings().soundsEnabled());
    EXPECT_EQ(Services::soundSettings().effectsVolume(), 0.6);
    Services::soundSettings().setSoundsEnabled(false);
    Services::soundSettings().setEffectsVolume(0.25);
    // A new volume reaches the mixer at once, without waiting for a restart.
    EXPECT_EQ(runtime.audio.globalVolume(), 0.25);

    game.restart();
    EXPECT_FALSE(Services::soundSettings().soundsEnabled());
    // Music was not touched, so it must still have its default after the other two settings were
    // stored.
    EXPECT_TRUE(Services::soundSettings().musicEnabled());
    EXPECT_EQ(Services::soundSettings().effectsVolume(), 0.25);
}

/// A stored volume outside 0 to 1, or no number, is damage, and the default serves until the player sets one. A volume
/// outside that range is refused and reaches neither the mixer nor the record.
TEST_F(DeviceScenario, AnEffectsVolumeThatMakesNoSenseGivesWayToTheDefault)
{
    // One value lies above the range, one below it, and the last would be in range but is a
    // string, not a number.
    for (const char* stored : {"7", "-0.1", R"("0.2")"}) {
        // Doubled braces come out of fmt as single ones, so the first turn stores
        // {"effectsVolume": 7}.
        runtime.storage.write("gameData", "settings", fmt::format(R"({{"effectsVolume": {}}})", stored));
        game.start();
        EXPECT_EQ(Services::soundSettings().effectsVolume(), 0.6) << stored;
        game.stop();
    }
    game.start();
    SoundSettings& sound = Services::soundSettings();
    const double mixer = runtime.audio.globalVolume();
    // NaN is neither below 0 nor above 1, so a check that only looks for values beyond the two
    // bounds would let it pass.
    for (const double absurd : {1.5, -1.0, engine::NOT_A_NUMBER}) {
        EXPECT_THROW(sound.setEffectsVolume(absurd), engine::OutOfRange);
    }
    EXPECT_EQ(runtime.audio.globalVolume(), mixer);
    EXPECT_EQ(sound.effectsVolume(), 0.6);

    sound.setEffectsVolume(0.4);
    EXPECT_EQ(runtime.audio.globalVolume(), 0.4);
    game.restart();
    // The volume set by the player must have replaced the last damaged record of the loop.
    EXPECT_EQ(Services::soundSettings().effectsVolume(), 0.4);
}

TEST_F(DeviceScenario, TrackedEventsAreComposedAndNeverSent)
{
    game.configure("variables/orvaneTrackerEnabled", "true");
    game.start();
    OrvaneTrackingService& tracker = OrvaneTrackingService::getInstance();
    // Arguments are numbered by their place: the nullptr yields no a2, and 2.5 is still a3 rather
    // than moving up.
    tracker.trackEvent("rh_wonlost", {"Bonus", nullptr, 2.5});
    game.advance(1s);
    // MatchesRegex has to match the whole address, so the order of the fields counts and nothing
    // may follow a3.
    EXPECT_THAT(
        tracker.lastEventUrl(),
        testing::MatchesRegex(".*/tracker\\?trackingId=[-0-9A-F]+&deviceId=[0-9a-f]+&playerid=1001&platform=ANDROID"
                              "&version=7.0.26&id=[0-9]+&evt=rh_wonlost&ts=[0-9]{13}&a1=Bonus&a3=2.5"));
    EXPECT_EQ(server.count("tracker"), 0);
    // Code has to go through getInstance(): a tracker constructed directly beside that one is
    // refused.
    EXPECT_THROW(OrvaneTrackingService(), engine::Error);
}

TEST_F(DeviceScenario, KnownAchievementsArePublishedOnAmazonOnly)
{
    game.start();
    pushNews("ACHIEVEMENT", "SLOTS_WIN_100");
    EXPECT_THAT(game.device().get<sandbox::AndroidExtension>().gameServiceCalls(), ElementsAre());

    // The platform is changed between two runs, so all of the next run takes place on AMAZON.
    game.stop();
    game.setPlatform("AMAZON");
    game.start();
    pushNews("ACHIEVEMENT", "SLOTS_WIN_100");
    pushNews("ACHIEVEMENT", "slots_win_100");
    pushNews("TROPHY", "SLOTS_WIN_100");
    // Three pushes lead to one publication. The lower-case image and the type TROPHY add no call,
    // so both the spelling of the image and the type matter.
    EXPECT_THAT(game.device().get<sandbox::AndroidExtension>().gameServiceCalls(),
                ElementsAre("initialiseGameCentre", "publishAchievement amazon_rh_twentyk"));
}

TEST_F(DeviceScenario, ThePushServiceIsStartedUntilItGivesATokenWhichIsThenRegisteredEachTime)
{
    auto& push = game.device().get<sandbox::StandInPush>();
    // Both numbers are running totals since the start of the test, so each expected pair below has
    // to be read against the one before it.
    const auto startsAndRegistrations = [&] {
        Services::pushNotificationService().registerPushToken();
        game.advance(1s);
        return std::pair<int, int>(push.starts().size(), server.count("message/registration"));
    };
    push.notificationsAllowed = false;
    game.start();
    EXPECT_EQ(startsAndRegistrations(), std::pair(0, 0));
    push.notificationsAllowed = true;
    push.refusesRegistration = true;
    // The refused start counts as a start but yields no token, so there is nothing to register and
    // the next call has to start the service again.
    EXPECT_EQ(startsAndRegistrations(), std::pair(1, 0));
    push.refusesRegistration = false;
    EXPECT_EQ(startsAndRegistrations(), std::pair(2, 1));
    // With a token in hand the service is not started a third time, but the token is sent to the
    // server once more.
    EXPECT_EQ(startsAndRegistrations(), std::pair(2, 2));
    EXPECT_EQ(server.lastRequest("message/registration").body,
              "gameType=SLOTS&pushToken=" + push.token() +
                  "&appId=com.orvane.reelhaven&deviceId=" + game.device().deviceId());
}

TEST_F(DeviceScenario, PromotionChecksRepeatWithoutAddingUpAndAnnounceOnlyAWholePromotion)
{
    game.start();
    // Requests that the start itself causes get ten seconds to pass before the counting begins.
    game.advance(10s);
    const auto titles = std::make_shared<std::vector<std::string>>();
    Services::bus().on<PromotionMessage>(
        owner, PromotionMessage::PROMOTION_RECEIVED,
        [titles](const PromotionMessage& promotion) { titles->push_back(promotion.title); });
    server.forgetRequests();
    server.answer("inGameMessage", R"({"header": "Sale", "message": "Twice the chips"})");
    server.answer("inGameMessage", R"({"header": "Empty", "message": ""})").times(2);
    Services::dispatcher().dispatch(PromotionMessage{PromotionMessage::CHECK_PROMOTION});
    Services::dispatcher().dispatch(PromotionMessage{PromotionMessage::CHECK_PROMOTION});
    game.advance(15min + 1s);
    // Two messages make two requests, and the repeat after 15 minutes makes the third. If each
    // message set up a repeat of its own, there would be four.
    EXPECT_EQ(server.count("inGameMessage"), 3);
    // Both answers headed "Empty" were fetched as well, but neither may be announced.
    EXPECT_THAT(*titles, ElementsAre("Sale"));
}

}

}
