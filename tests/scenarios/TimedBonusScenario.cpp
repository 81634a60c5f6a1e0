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

}
