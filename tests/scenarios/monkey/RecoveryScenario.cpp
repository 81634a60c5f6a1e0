#include "sandbox/server/players/Players.hpp"
#include "tests/scenarios/monkey/Recovery.hpp"
#include "tests/support/scenario/Scenario.hpp"

namespace monkey {
namespace {

using testing_support::Machine;

/// The recovery compares the panel with the server only once whatever the server has paid has been told and shown.
struct RecoveryScenario : testing_support::Scenario {
    engine::Random random{1};
    engine::Lifetime owner;
};

TEST_F(RecoveryScenario, ChipsPaidJustBeforeTheLookAreCountedUpBeforeTheBalanceIsCompared)
{
    game.enter(Machine::LuckyDials);
    // The recovery looks some 16 s from now. A show that the player has left pays on another table all around that
    // moment, each time with a pushed balance, so one of them lands while the panel would still be counting up.
    sandbox::Player& player = server.player();
    int paymentsLeft = 12;
    engine::after(owner, 14s, [&] {
        engine::every(owner, 0.25s, [&] {
            if (paymentsLeft-- > 0) {
                sandbox::Players::addChips(player, 50);
                server.players().pushBalance(player);
            }
        });
    });
    expectRecovery(game, server, random, "paid-as-the-recovery-looks");
    EXPECT_LT(paymentsLeft, 0);
}

}
}
