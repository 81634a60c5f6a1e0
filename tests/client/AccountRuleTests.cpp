/*
 * Gives account services the kind of data a server sends, much of it odd or broken, and checks the
 * rule each one applies. Configuration settings feed the version check, while maintenance times,
 * refusal codes and player records are tried on their own. The tests are mostly tables of input
 * and expected result.
 */
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/availability/MaintenanceService.hpp"
#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/forceupdate/VersionComparator.hpp"
#include "infrastructure/login/GuestPlayOperationErrorCategorizer.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "infrastructure/player/PlayerDetails.hpp"
#include "tests/support/LoopTest.hpp"

#include <cmath>

namespace reelhaven {

namespace {

using engine::Json;

struct AccountRules : testing_support::LoopTest {
    // The order matters: the dispatcher is built from the bus and the configuration from the
    // dispatcher, and they are destroyed in reverse.
    engine::MessageBus bus;
    OrvaneMessageDispatcher dispatcher{bus};
    ConfigurationService configuration{dispatcher};
};

TEST_F(AccountRules, ConfigurationAnswersAreMergedAndReadAsTexts)
{
    configuration.update(Json::parse(
        R"({"server-url": "http://a", "lightstreamer-port": "8080", "content-url": "c", "facebook-canvas": true, "guest-play-enabled": "TRUE"})"));
    // A second answer changes just the settings it names: null clears the content address, while
    // the server address stays and has gained its final slash. Values are read as texts, so a true
    // in JSON counts as true, but the text TRUE does not. An empty item between commas is kept.
    configuration.update(Json::parse(R"({"content-url": null, "enabled-gift-types": "a,,b"})"));
    EXPECT_EQ(configuration.serverUrl(), "http://a/");
    EXPECT_EQ(configuration.lightstreamerPort(), 8080);
    EXPECT_EQ(configuration.contentUrl(), std::nullopt);
    EXPECT_TRUE(configuration.facebookCanvas());
    EXPECT_FALSE(configuration.guestPlayEnabled());
    EXPECT_THAT(configuration.giftTypes().value(), testing::ElementsAre("a", "", "b"));
    EXPECT_THROW(configuration.update(nullptr), engine::Error);
}

TEST_F(AccountRules, AnUpdateIsForcedUpToTheMinimumVersionAndNeverByABrokenSetting)
{
    using enum VersionComparator::Action;
    struct Case {
        Json minimum;
        Json latest;
        const char* client;
        VersionComparator::Action action;
    };
    log.expectError("ERROR: Unsupported version component: x");
    // Parts compare as numbers, so 7.0.3 is below 7.0.20. A client equal to the minimum is still
    // forced, but one that has reached the latest version is not, even if the minimum is higher. A
    // missing fourth part counts as 0 and a fifth is ignored. If either setting is null or has a
    // broken part, no update is asked for, even where an earlier part such as 7.1 would already
    // decide.
    for (const Case& row : std::initializer_list<Case>{
             {"7.0.20", "7.0.30", "7.0.26", VERSION_UPDATE_RECOMMENDED},
             {"7.0.20", "7.0.30", "7.0.20", VERSION_UPDATE_FORCED},
             {"7.0.20", "7.0.30", "7.0.3", VERSION_UPDATE_FORCED},
             {"7.0.20", "7.0.30", "7.0.30", VERSION_UPDATED},
             {"8.0", "7.0", "7.0", VERSION_UPDATED},
             {"7.0", "7.0.26.1", "7.0.26", VERSION_UPDATE_RECOMMENDED},
             {"7.0", "7.0.26.0.1", "7.0.26", VERSION_UPDATED},
             {"7.0.20", "7.0.x", "7.0.26", VERSION_UPDATED},
             {"7.0.x", "7.0.30", "7.0.26", VERSION_UPDATED},
             {"7.0.26.x", "7.0.30", "7.0.26", VERSION_UPDATED},
             {"7.1.x", "7.2.0", "7.0.26", VERSION_UPDATED},
             {nullptr, "7.0.30", "7.0.26", VERSION_UPDATED},
             {"7.0.30", nullptr, "7.0.26", VERSION_UPDATED},
         }) {
        // Both settings are given in each row because updates are merged, and one left out would
        // keep the value of the row before.
        configuration.update(Json::object({{"minimum-version", row.minimum}, {"latest-version", row.latest}}));
        EXPECT_EQ(VersionComparator(configuration).upgradeAction(row.client), row.action)
            << row.client << " between " << row.minimum.text() << " and " << row.latest.text();
    }
}

TEST_F(AccountRules, TheMaintenanceCountdownIsCutToWholeMinutes)
{
    MaintenanceService maintenance(dispatcher);
    EXPECT_EQ(maintenance.getMaintenanceCountdownTimeString(), "0 min");
    // Seconds are dropped, not rounded, so 59 min 59 s shows 59. The exact rows, such as 90 min,
    // hold only while the clock stands still between setting the time and reading it. A negative
    // time means that maintenance has begun, and the game is then disabled.
    for (const auto& [left, text] :
         std::initializer_list<std::pair<engine::Milliseconds, const char*>>{{30s, "0 min"},
                                                                             {59min + 59s, "59 min"},
                                                                             {90min, "1 h 30 min"},
                                                                             {25h + 1min, "1 days 1 h 1 min"},
                                                                             {-5min, "-5 min"}}) {
        maintenance.setMaintenanceStartsAtMillis(engine::epochMillis() + left.count());
        EXPECT_EQ(maintenance.getMaintenanceCountdownTimeString(), text);
        EXPECT_EQ(maintenance.isGameDisabled(), left < 0s);
    }

    // A time far beyond any 64-bit integer still counts as scheduled. Becoming available clears it
    // to NaN, which stands for no time set.
    maintenance.setMaintenanceStartsAtMillis(1e300);
    EXPECT_TRUE(maintenance.isMaintenanceScheduled());
    maintenance.setStatus(MaintenanceService::AVAILABLE);
    EXPECT_TRUE(std::isnan(maintenance.maintenanceStartsAtMillis()));
}

TEST_F(AccountRules, TheGravestOfTheServersRefusalsNamesTheError)
{
    using namespace GuestPlayOperationErrorCategorizer;
    struct Case {
        engine::ErrorPtr (*categorise)(const Json&);
        std::vector<int> codes;
        int code;
        const char* message;
    };
    // For conversions, 500 outranks 501, and 501 outranks 100, wherever they stand in the list.
    // Other known codes share 15004, whose message joins theirs and drops that of the unknown 7.
    // With unknown codes alone, all messages are kept under 15003.
    for (const Case& row : std::initializer_list<Case>{
             {toRegistrationError, {}, 15003, "no details available"},
             {toRegistrationError, {100, 200}, 15005, "Device already registered for guest-play"},
             {toConversionError, {200}, 15004, "m200"},
             {toConversionError, {501, 500}, 15011, "Facebook user already has an account."},
             {toConversionError, {100, 501}, 15012, "Orvane user already has an account."},
             {toConversionError, {100, 7, 400}, 15004, "m100,m400"},
             {toConversionError, {7, 8}, 15003, "m7,m8"},
         }) {
        Json errors;
        for (const int code : row.codes) {
            errors.push(Json::object({{"code", code}, {"message", "m" + std::to_string(code)}}));
        }
        EXPECT_EQ(codeOf(row.categorise(errors)), row.code);
        EXPECT_EQ(row.categorise(errors)->message(), row.message);
    }
}

TEST_F(AccountRules, APlayerSitsAtTheLastLocationOfTheStatusOrElseOfTheRecord)
{
    const auto tableOf = [](const char* json) {
        const auto location = PlayerDetails::fromObject("7", Json::parse(json)).value().location;
        return location ? location->id : "none";
    };
    EXPECT_EQ(tableOf(R"({"status": {"locations": [{"locationId": 1}]}, "locations": [{"locationId": 2}]})"), "1");
    // An empty list in the status falls back to the record, and there the last entry counts. In
    // the next line a status of the wrong type, a null location and a huge level are passed over
    // without an error.
    EXPECT_EQ(tableOf(R"({"status": {"locations": []}, "locations": [{"locationId": 2}, {"locationId": 3}]})"), "3");
    EXPECT_EQ(tableOf(R"({"status": 5, "locations": [null], "level": 1e99})"), "none");
    EXPECT_FALSE(PlayerDetails::fromObject("7", nullptr));
}

}

}
