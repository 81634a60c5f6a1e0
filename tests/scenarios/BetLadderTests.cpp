/*
 * Drives the bet ladder singleton through a running game and checks which bet per line it settles
 * on. Tests put a step index in storage and have the ladder read it back, then raise, lower or
 * replace the ladder. The singleton and storage are shared state, so the order of calls within a
 * test matters.
 */
#include "games/slots/controlpanel/BetRangeService.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/storage/StorageService.hpp"
#include "tests/support/scenario/Scenario.hpp"

namespace reelhaven {
namespace {

struct BetLadder : testing_support::Scenario {
    BetLadder() { game.start(); }

    static BetRangeService& ladder() { return BetRangeService::getInstance(); }
    static engine::OptionalText stored() { return Services::storageService().retrieve("LAST_BET_INDEX"); }

    // The store has to come first, because init() picks up the step from storage.
    static void restore(const std::string& step)
    {
        Services::storageService().store("LAST_BET_INDEX", step);
        ladder().init();
    }

    void reachLevel(int level)
    {
        // The level arrives as a server message, so game time must advance before a test relies on
        // it.
        server.pushToPlayer("PLAYER_XP", R"({"points": 0, "toNextLevel": 9, "gameType": "SLOTS", "level": )" +
                                             std::to_string(level) + "}");
        game.advance(0.2s);
    }
};

TEST_F(BetLadder, AStoredStepIsClampedAndOnlyAChangeRewritesIt)
{
    // Steps count from 0 and end at 12: "-3" and unreadable text give the lowest bet, 1, while an
    // oversized number gives the top, 50000.
    const std::pair<const char*, unsigned> cases[]{
        {"4", 20}, {"-3", 1}, {"99999999999999", 50000}, {"many", 1}, {"12", 50000}};
    for (const auto& [step, bet] : cases) {
        restore(step);
        EXPECT_EQ(ladder().getCurrentBetPerLine(), bet) << step;
    }

    // Step 12 does not fit three bets, so the bet becomes the last one, 9; the empty list then
    // changes nothing. Storage keeps "12" until increaseBetValue() writes "2", even though the bet
    // stays at 9.
    ladder().resetOnTableProperties({3, 6, 9});
    ladder().resetOnTableProperties({});
    EXPECT_EQ(ladder().getCurrentBetPerLine(), 9u);
    EXPECT_EQ(stored(), "12");
    EXPECT_EQ(ladder().increaseBetValue(), 9u);
    EXPECT_EQ(stored(), "2");
    EXPECT_EQ(ladder().decreaseBetValue(), 6u);

    // The decrease to 6 left step 1, which outlives the restart and means a bet of 2 on the
    // default ladder.
    game.restart();
    ladder().init();
    EXPECT_EQ(ladder().getCurrentBetPerLine(), 2u);
    EXPECT_THROW(BetRangeService(), OrvaneError);
}

TEST_F(BetLadder, RaisingNeedsTheLevelTheBalanceAndAFurtherStep)
{
    struct Case {
        int level;
        const char* step;
        double balance;
        bool allowed;
    };
    // Neighbouring rows differ in one condition: step 2 opens at level 4, and step 3 needs a
    // balance of 201, not 200.9. The balance of 4294967296 is 2 to the 32nd, which would become 0
    // if cut to 32 bits.
    const Case cases[]{
        {3, "1", 1000, true}, {3, "2", 1000, false},       {4, "2", 1000, true},  {4, "3", 200.9, false},
        {4, "3", 201, true},  {4, "3", 4294967296., true}, {4, "12", 1e9, false}, {4, "0", -5, false},
    };
    for (const Case& test : cases) {
        reachLevel(test.level);
        restore(test.step);
        ladder().setPlayerBalance(test.balance);
        EXPECT_EQ(ladder().validateIncreaseForNextStep(), test.allowed)
            << test.level << " " << test.step << " " << test.balance;
    }
}

TEST_F(BetLadder, ABonusBankHoldsTheBetWithinOneStepOfItsHighest)
{
    restore("1");
    ladder().setCurrentBonusBankAmount(10);
    EXPECT_FALSE(ladder().validateDecreaseForNextStep());

    restore("5");
    ladder().betPlaced();
    EXPECT_TRUE(ladder().validateDecreaseForNextStep());
    // Placing a bet at the lowered step 4 does not move the limit down with it, so step 3 stays
    // closed until the bank shrinks to 0.6.
    ladder().decreaseBetValue();
    ladder().betPlaced();
    EXPECT_FALSE(ladder().validateDecreaseForNextStep());

    ladder().setCurrentBonusBankAmount(0.6);
    EXPECT_TRUE(ladder().validateDecreaseForNextStep());
}

TEST_F(BetLadder, ANewerLadderKeepsTheBetAndTheLowestBetThatTheBonusBankAllows)
{
    struct Case {
        std::vector<std::uint32_t> allowed;
        std::uint32_t bet;
        std::uint32_t lowest;
    };
    // A bonus bank handed in at the bet of 50 lets the player lower it to 20 and no further.
    const Case cases[]{
        {{10, 20, 50, 100}, 50, 20},
        {{5, 25, 45, 60}, 45, 25},
        {{20, 50}, 50, 20},
    };
    for (const Case& test : cases) {
        game.restart();
        restore("5");
        ladder().setCurrentBonusBankAmount(10);
        ladder().followAllowedBets(test.allowed);
        EXPECT_EQ(ladder().getCurrentBetPerLine(), test.bet);
        while (ladder().validateDecreaseForNextStep()) {
            ladder().decreaseBetValue();
        }
        EXPECT_EQ(ladder().getCurrentBetPerLine(), test.lowest) << test.allowed.front();
    }
}

}
}
