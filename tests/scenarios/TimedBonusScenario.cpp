#include "tests/support/scenario/Scenario.hpp"

#include <gmock/gmock.h>

namespace {

using engine::Json;
using namespace testing;

/// The timed bonus in the gift tab, as the server tells of it.
class TimedBonusScenario : public testing_support::Scenario {
protected:
    /// The bonus's countdown in every status the server gives, whatever the server holds.
    void sayTheBonusIsDueIn(double millis)
    {
        server.setAnswerFilter([millis](const sandbox::Request& request, std::string bytes) {
            if (!engine::contains(request.target, "bonus/status")) {
                return bytes;
            }
            return Json::parse(bytes).set("milliesToNextBonus", millis).dump();
        });
    }

    /// The countdown in the next collect's answer alone.
    void sayTheNextCollectIsDueIn(double millis)
    {
        server.setAnswerFilter([millis, armed = true](const sandbox::Request& request, std::string bytes) mutable {
            if (!armed || !engine::contains(request.target, "bonus/collect")) {
                return bytes;
            }
            armed = false;
            return Json::parse(bytes).set("milliesToNextBonus", millis).dump();
        });
    }

    /// Each status is due in a minute, and each status and collect holds these chips, or none when `chips` is none.
    void sayTheChipsAre(const Json& chips)
    {
        server.setAnswerFilter([chips](const sandbox::Request& request, std::string bytes) {
            if (!engine::contains(request.target, "bonus/")) {
                return bytes;
            }
            Json reply = Json::parse(bytes);
            if (engine::contains(request.target, "bonus/status")) {
                reply.set("milliesToNextBonus", 60'000);
            }
            if (chips.isNone()) {
                return Json::object({{"milliesToNextBonus", reply["milliesToNextBonus"]}}).dump();
            }
            return reply.set("chipsAvailable", chips).dump();
        });
    }

    /// Only a collect shows the bonus's chips, so a status whose chips are missing or make no sense still counts down,
    /// and is not asked for again; the collect that follows pays and shows no amount for them.
    void expectTheCountdownAndNoAmount(const Json& chips)
    {
        sayTheChipsAre(chips);
        openGifts();
        EXPECT_THAT(game.text("gift_bonus_gift_id/label"), StartsWith("Collect in 00:00:5"));
        game.advance(2min);
        EXPECT_EQ(server.count("bonus/status"), 1);
        ASSERT_EQ(game.text("gift_bonus_gift_id/label"), "Collect");

        const double balance = server.player().balance;
        game.tap("gift_bonus_gift_id/collect");
        game.advance(2s);
        EXPECT_EQ(game.text("chipAnimation"), "");
        EXPECT_EQ(server.player().balance, balance + 5'000);
        EXPECT_EQ(game.number("balance_component"), std::floor(server.player().balance));
    }

    void openGifts()
    {
        game.start();
        game.advanceUntil([this] { return game.canTap("gift/tab") && !game.shows("iris"); });
        game.tap("gift/tab");
        game.advance(1s);
    }
};

/// A bonus that fell due an hour ago has a countdown below 0, which is "now": the row offers it at once.
TEST_F(TimedBonusScenario, ABonusOverdueIsCollectableNowAndCollectedByTouch)
{
    sayTheBonusIsDueIn(-3'600'000);
    openGifts();
    EXPECT_EQ(game.text("gift_bonus_gift_id/label"), "Collect");
    const double balance = server.player().balance;
    game.tap("gift_bonus_gift_id/collect");
    game.advance(2s);
    EXPECT_EQ(game.text("chipAnimation"), "5,000");
    EXPECT_THAT(game.text("gift_bonus_gift_id/label"), StartsWith("Collect in 00:14:5"));
    EXPECT_EQ(server.player().balance, balance + 5'000);
    EXPECT_EQ(game.number("balance_component"), std::floor(server.player().balance));
}

/// A collect whose countdown is weeks away has still paid its chips: they fly and the balance shows them, and the row
/// counts down from one load of the status, without collecting again or asking in a loop.
TEST_F(TimedBonusScenario, ACollectWithACountdownOfWeeksShowsItsChipsAndCountsDownFromOneStatus)
{
    openGifts();
    sayTheNextCollectIsDueIn(14 * 24 * 3600 * 1000.0);
    const double balance = server.player().balance;
    const int statusLoads = server.count("bonus/status");
    game.tap("gift_bonus_gift_id/collect");
    game.advance(2s);
    EXPECT_EQ(game.text("chipAnimation"), "5,000");
    EXPECT_EQ(server.player().balance, balance + 5'000);
    EXPECT_EQ(game.number("balance_component"), std::floor(server.player().balance));
    EXPECT_THAT(game.text("gift_bonus_gift_id/label"), StartsWith("Collect in 00:14:5"));

    game.advance(5min);
    EXPECT_EQ(server.count("bonus/collect"), 1);
    EXPECT_EQ(server.count("bonus/status"), statusLoads + 1);
}

TEST_F(TimedBonusScenario, MissingChipsCostTheAmountShownAndNeverTheCountdown)
{
    expectTheCountdownAndNoAmount(Json());
}

TEST_F(TimedBonusScenario, ChipsBelowNoneCostTheAmountShownAndNeverTheCountdown)
{
    expectTheCountdownAndNoAmount(Json(-5));
}

}
