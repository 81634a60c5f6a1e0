/*
 * Checks which numbers from the server are accepted and what takes the place of the others, for
 * chip packages, the timed bonus, e-mail invitations, maintenance instants and the configuration.
 * Each test builds a small JSON reply, changes one value and passes it to the reader concerned.
 * The common rule is that a senseless number costs as little as possible: one package, one count
 * or one key is lost while the rest of the reply is still used.
 */
#include "infrastructure/availability/MaintenanceInstant.hpp"
#include "infrastructure/bonus/BonusService.hpp"
#include "infrastructure/configuration/ConfigurationLoader.hpp"
#include "infrastructure/invitation/EmailInvitationsResult.hpp"
#include "infrastructure/purchasing/ProductService.hpp"
#include "infrastructure/table/TableService.hpp"

#include <gmock/gmock.h>

namespace reelhaven {

namespace {

using engine::Json;
using namespace testing;

/// A package of 10,000 chips at 4.99 with a promotion of 12,500 chips, with one member set to the value.
Json catalogueWith(std::string_view field, const Json& value)
{
    // The caller's value replaces one of these members, so the others stay valid and a changed
    // result can come only from that one.
    Json entry = Json::object({{"productId", "chips_10k"},
                               {"chips", 10'000},
                               {"price", 4.99},
                               {"currencyLabel", "$"},
                               {"label", "10K"},
                               {"promoId", 7},
                               {"promoChips", 12'500}});
    // The second package stays valid, so the catalogue has a first entry to look at even when the
    // package under test is dropped.
    const Json other = Json::object(
        {{"productId", "chips_5k"}, {"chips", 5'000}, {"price", 2.99}, {"currencyLabel", "$"}, {"label", "5K"}});
    return Json::object({{"chipProducts", Json::array({entry.set(field, value), other})}});
}

/// What the store would show of the first package, or "left out" where only the other stays.
std::string shownPackage(std::string_view field, const Json& value)
{
    const AvailableChipProducts catalogue = ProductService::readCatalogue(catalogueWith(field, value), "USD");
    const ChipProduct& product = catalogue.chipProducts.front();
    if (product.productId != "chips_10k") {
        return "left out";
    }
    // Reached only if the package under test was kept, and then the other one has to be there too.
    EXPECT_THAT(catalogue.chipProducts, SizeIs(2));
    std::string shown = engine::numberToText(product.chips) + " chips for " + engine::numberToText(product.price);
    if (const std::optional<Promotion>& promotion = product.promotion) {
        shown += ", promotion " + std::to_string(promotion->promoId);
        if (promotion->hasPromotedChips()) {
            shown += " of " + engine::numberToText(promotion->promoChips) + " chips, " +
                     std::to_string(promotion->promoPercentageIncrease) + " % more";
        }
    }
    return shown;
}

struct Row {
    const char* meaning;
    std::string_view field;
    Json value;
    std::string taken;
};

}

TEST(StoreRanges, EachValueThatThePackagesNameIsTakenAsTheyRead)
{
    // The percentage is the growth from `chips` to `promoChips`, cut towards zero: 12,500 on
    // 10,000 is 25. For 11,500 the quotient 1.15 is held slightly too low in binary floating
    // point, which fits the 14. For 9,000 the same cut gives -9, which wraps in 32 bits to
    // 4294967296 - 9 = 4294967287, and null chips give -100, or 4294967196.
    const Row rows[]{
        {"a package given away is priced 0", "price", 0, "10000 chips for 0, promotion 7 of 12500 chips, 25 % more"},
        {"a price is a number such as 4.99", "price", 4.99,
         "10000 chips for 4.99, promotion 7 of 12500 chips, 25 % more"},
        {"a price in a numeric text is that number", "price", "1.99",
         "10000 chips for 1.99, promotion 7 of 12500 chips, 25 % more"},
        {"a null price reads as 0", "price", nullptr, "10000 chips for 0, promotion 7 of 12500 chips, 25 % more"},
        {"null chips read as 0, and leave no share of promoted chips", "chips", nullptr,
         "0 chips for 4.99, promotion 7 of 12500 chips, 0 % more"},
        {"a promotion's id of 0 is a promotion like any other", "promoId", 0,
         "10000 chips for 4.99, promotion 0 of 12500 chips, 25 % more"},
        {"a promotion's id below 0 wraps round", "promoId", -1,
         "10000 chips for 4.99, promotion 4294967295 of 12500 chips, 25 % more"},
        {"a promotion's id loses its fraction", "promoId", 1.5,
         "10000 chips for 4.99, promotion 1 of 12500 chips, 25 % more"},
        {"a null promotion's id is no promotion", "promoId", nullptr, "10000 chips for 4.99"},
        {"25,000 promoted chips on 10,000 give 150 % more", "promoChips", 25'000,
         "10000 chips for 4.99, promotion 7 of 25000 chips, 150 % more"},
        {"11,500 promoted chips on 10,000 give 14 % more, the fraction cut", "promoChips", 11'500,
         "10000 chips for 4.99, promotion 7 of 11500 chips, 14 % more"},
        {"more than ten times as many promoted chips again give what they give", "promoChips", 110'010,
         "10000 chips for 4.99, promotion 7 of 110010 chips, 1000 % more"},
        {"fewer promoted chips than the package's give a share below 0, which wraps", "promoChips", 9'000,
         "10000 chips for 4.99, promotion 7 of 9000 chips, 4294967287 % more"},
        {"null promoted chips read as 0", "promoChips", nullptr,
         "10000 chips for 4.99, promotion 7 of 0 chips, 4294967196 % more"},
        {"a price below nothing is no package", "price", -1, "left out"},
        {"a price beyond what a person pays is no package", "price", 1e308, "left out"},
        {"fewer chips than none are no package", "chips", -1, "left out"},
        {"promoted chips beyond any fortune are no package", "promoChips", 1e308, "left out"},
        {"a promotion's id beyond 32 bits is no promotion of any store", "promoId", 4'294'967'296.0, "left out"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(shownPackage(row.field, row.value), row.taken) << row.meaning;
    }
    // Takes the second package, which has no promotion members, and adds only an id. A missing
    // `promoChips` thus differs from a null one: here there are no promoted chips and 0 %, while
    // null reads as 0 chips and gives the wrapped share above.
    Json other = catalogueWith("promoId", 3)["chipProducts"][1];
    const Json withoutPromotedChips = Json::object({{"chipProducts", Json::array({other.set("promoId", 3)})}});
    const Promotion promotion = *ProductService::readCatalogue(withoutPromotedChips, "USD").chipProducts[0].promotion;
    EXPECT_FALSE(promotion.hasPromotedChips()) << "a promotion without promoted chips has none";
    EXPECT_EQ(promotion.promoPercentageIncrease, 0U) << "and gives 0 % more";
}

/// Five thousand packages are no reason to refuse a catalogue: all are taken in the server's order, since the sale
/// badge looks at every one, and the store shows the first that its rows hold.
TEST(StoreRanges, ALongCatalogueIsTakenWhole)
{
    Json entries = Json::array();
    for (int index = 0; index < 5'000; ++index) {
        // Each round builds a two-package catalogue and keeps its first entry under a new id, so
        // the ids at both ends show that neither order nor length changed.
        entries.push(catalogueWith("productId", "chips_" + std::to_string(index))["chipProducts"][0]);
    }
    const AvailableChipProducts catalogue =
        ProductService::readCatalogue(Json::object({{"chipProducts", entries}}), "USD");
    ASSERT_THAT(catalogue.chipProducts, SizeIs(5'000));
    EXPECT_EQ(catalogue.chipProducts.front().productId, "chips_0");
    EXPECT_EQ(catalogue.chipProducts.back().productId, "chips_4999");
}

TEST(StoreRanges, EachCountdownAndChipsOfTheTimedBonusAreTakenAsTheGiftRowReadsThem)
{
    using Read = std::pair<std::optional<double>, std::optional<double>>;
    // An empty `chips` leaves the member out of the reply altogether, whereas an empty countdown
    // is still written into it. `lastChips` is the last good amount, and none unless a case passes
    // one.
    const auto status = [](const Json& countdown, const Json& chips, std::optional<double> lastChips = {}) {
        Json reply = Json::object({{"milliesToNextBonus", countdown}});
        if (!chips.isNone()) {
            reply.set("chipsAvailable", chips);
        }
        const BonusStatus read = BonusService::readStatus(reply, lastChips);
        return Read(read.milliesToNextBonus, read.chipsAvailable);
    };
    // Overdue countdowns come back unchanged, however far below zero; they are not raised to 0.
    const std::tuple<const char*, Json, double> countdowns[]{
        {"one millisecond short of a minute", 59'999, 59'999},
        {"less than a second away", 999, 999},
        {"one hour, two minutes and five seconds away", 3'725'000, 3'725'000},
        {"due now", 0, 0},
        {"due a millisecond ago, which is now", -1, -1},
        {"due an hour ago, which is now", -3'600'000, -3'600'000},
        {"due however long ago, which is now", -1e308, -1e308},
    };
    for (const auto& [meaning, countdown, taken] : countdowns) {
        EXPECT_EQ(status(countdown, 5'000), Read(taken, 5'000.0)) << meaning;
    }
    // Checked with `isnan` because not-a-number equals nothing, itself included, so comparing
    // pairs would fail. The value is present, unlike the countdown of weeks below, which gives
    // none.
    for (const Json& none : {Json(), Json("soon")}) {
        EXPECT_TRUE(std::isnan(status(none, 5'000).first.value())) << "a countdown that holds no number is due now";
    }
    EXPECT_EQ(status(0, 0), Read(0.0, 0.0)) << "a bonus of no chips";
    // With a last good amount, senseless chips fall back to it; the loop below has none to fall
    // back to and gets no amount.
    EXPECT_EQ(status(0, -1, 5'000), Read(0.0, 5'000.0)) << "chips that make no sense are the last good ones";
    for (const Json& senseless : {Json(), Json(-5), Json("many"), Json(1e13)}) {
        EXPECT_EQ(status(60'000, senseless), Read(60'000.0, std::nullopt))
            << "without good ones, chips that are missing or make no sense are none, and the countdown stands: "
            << senseless.dump();
    }
    // Fourteen days are 1,209,600,000 milliseconds. Only the countdown is given up, and the chips
    // of the same reply are still read.
    EXPECT_EQ(status(14 * 24 * 3600 * 1000.0, 5'000), Read(std::nullopt, 5'000.0))
        << "a countdown of weeks is not known, and the chips are taken";
}

TEST(StoreRanges, AnInvitationsCountThatMakesNoSenseIsNoneAndTheRejectionsStay)
{
    const Json rejection = Json::object({{"email", "a@b"}, {"resultCode", "ALREADY_REGISTERED"}});
    const auto answer = [&](const Json& successful, std::size_t rejections) {
        Json list = Json::array();
        for (std::size_t index = 0; index < rejections; ++index) {
            list.push(rejection);
        }
        return EmailInvitationsResult(Json::object({{"successful", successful}, {"rejections", list}}));
    };
    EXPECT_EQ(answer(0, 1).successCount(), 0) << "none sent, one refused";
    EXPECT_EQ(answer(1, 0).successCount(), 1);
    EXPECT_EQ(answer(Json(), 0).successCount(), std::nullopt) << "no count given";
    // A fraction is refused here and not cut, unlike the promotion id of 1.5 above, which becomes
    // 1. The one rejection must survive each of these counts.
    for (const Json& absurd : {Json(-1), Json(0.5), Json(1e308), Json("many")}) {
        const EmailInvitationsResult result = answer(absurd, 1);
        EXPECT_EQ(result.successCount(), std::nullopt) << absurd.dump();
        ASSERT_THAT(result.rejections(), SizeIs(1)) << absurd.dump();
        EXPECT_EQ(result.rejections()[0].reason, "ALREADY_REGISTERED");
    }
    EXPECT_THAT(answer(0, 5'000).rejections(), SizeIs(1'000)) << "a list longer than any form sends is cut";
}

TEST(StoreRanges, EachMaintenanceInstantThatTheWarningsNameIsAnInstant)
{
    constexpr double NOW = 1'750'000'000'000;
    constexpr double MINUTE = 60'000;
    const engine::Range instant = maintenanceInstantRange("instant");
    const std::pair<const char*, double> instants[]{
        {"five minutes past, which closes the game", NOW - 5 * MINUTE},
        {"four minutes away", NOW + 4 * MINUTE},
        {"ten minutes away", NOW + 10 * MINUTE},
        {"an hour and a half away", NOW + 90 * MINUTE},
        {"a day, an hour and a minute away", NOW + (25 * 60 + 1) * MINUTE},
    };
    for (const auto& [meaning, at] : instants) {
        EXPECT_TRUE(instant.holds(at)) << meaning;
    }
    // The range is one of absolute instants, so a small positive number such as 1 fails as well as
    // a negative or a huge one.
    for (const double absurd : {-1.0, 1.0, 1e308}) {
        EXPECT_FALSE(instant.holds(absurd)) << absurd;
    }

    const auto located = [](const Json& startsAt) {
        return TableService::readLocateReply(
            Json::object({{"tableId", "31"}, {"maintenanceStartsAtMillis", startsAt}}));
    };
    EXPECT_EQ(located(NOW).maintenanceStartsAt, NOW) << "a table's maintenance at an instant";
    // `std::to_string` of a double writes six decimals, so the text is `1750000000000.000000` and
    // the reader has to accept the fraction.
    EXPECT_EQ(located(std::to_string(NOW)).maintenanceStartsAt, NOW) << "given as a numeric text";
    EXPECT_EQ(located(0).maintenanceStartsAt, std::nullopt) << "0 is no maintenance";
    EXPECT_EQ(located(Json()).maintenanceStartsAt, std::nullopt) << "nor is none";
    // Three outcomes have to be told apart: an instant, no value for 0, a missing or an
    // out-of-range number, and a present not-a-number for a text that cannot be read.
    EXPECT_TRUE(std::isnan(located("soon").maintenanceStartsAt.value())) << "a text that holds no number clears it";
    for (const Json& absurd : {Json(1), Json(-1), Json(1e308)}) {
        const LocatedTable table = located(absurd);
        EXPECT_EQ(table.maintenanceStartsAt, std::nullopt) << absurd.dump();
        EXPECT_EQ(table.tableId, "31") << "the table stays the server's: " << absurd.dump();
    }
}

TEST(StoreRanges, AConfigurationLosesOnlyTheNumberThatMakesNoSense)
{
    // Tells whether `key` survives the clean-up, and checks on each call that the server address
    // beside it does. The availability matters because the maintenance instant is judged only when
    // maintenance is scheduled.
    const auto kept = [](std::string_view key, const Json& value, const char* availability = "AVAILABLE") {
        const Json configuration = ConfigurationLoader::withoutDamage(
            Json::object({{"server-url", "http://a/"}, {"availability", availability}}).set(key, value));
        EXPECT_EQ(configuration["server-url"].text(), "http://a/");
        return configuration.has(key);
    };
    // A port is a whole number from 0 to 65,535. The text `none` is kept because it reads as 0,
    // which is in range.
    const std::pair<const char*, Json> ports[]{
        {"a port as a number", 8080},    {"a port as a decimal text", "8080"},
        {"a port of 0, the default", 0}, {"a text that is no number, which reads as 0", "none"},
        {"the highest port", 65'535},
    };
    for (const auto& [meaning, port] : ports) {
        EXPECT_TRUE(kept("lightstreamer-port", port)) << meaning;
    }
    for (const Json& absurd : {Json(-1), Json(65'536), Json(80.5), Json(1e308)}) {
        EXPECT_FALSE(kept("lightstreamer-port", absurd)) << "the last good port serves: " << absurd.dump();
    }

    constexpr const char* SCHEDULED = "MAINTENANCE_SCHEDULED";
    EXPECT_TRUE(kept("maintenance-starts-at-millis", 1'750'000'000'000.0, SCHEDULED)) << "an instant";
    EXPECT_TRUE(kept("maintenance-starts-at-millis", "1750000000000", SCHEDULED)) << "an instant as a numeric text";
    EXPECT_TRUE(kept("maintenance-starts-at-millis", 0, "AVAILABLE")) << "not read beside an available game";
    // Unlike the port, an unreadable text is dropped here: `soon` gives no instant, and the key
    // goes just as it does for 1, which is out of range.
    for (const Json& absurd : {Json(1), Json(1e308), Json("soon")}) {
        EXPECT_FALSE(kept("maintenance-starts-at-millis", absurd, SCHEDULED))
            << "a maintenance of no known instant: " << absurd.dump();
    }
}

}
