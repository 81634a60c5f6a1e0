#include "sandbox/server/players/Players.hpp"
#include "sandbox/server/tables/Show.hpp"
#include "tests/scenarios/monkey/Recovery.hpp"
#include "tests/support/scenario/TableScenario.hpp"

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

/// A show that the player takes part in hides the control panel, balance and all, until it is over.
struct ShowRecoveryScenario : testing_support::TableScenario {
    ShowRecoveryScenario()
        : TableScenario(Machine::CarnivalLoops)
    {
    }

    engine::Random random{1};
};

TEST_F(ShowRecoveryScenario, AShowThatBeginsAfterTheRecoverysSpinIsOverBeforeTheBalanceIsCompared)
{
    sitDown();
    letTheHouseWinTheRace();
    waitForStage(sandbox::Show::Stage::Contest);
    seat().bank = 120;
    // The player takes the star's place at the wheel, and the race to sit ends 30 s after that bet, 27 s from now.
    spinScatters(3);
    const double before = server.player().balance;
    // The recovery spins at once and its spin is over 15 s later. The wheel turns and pays some 2 s after that, before
    // the server's balance has stood still for 3 s, and the show then hides the panel until it is over.
    game.advance(9.5s);
    expectRecovery(game, server, random, "show-after-the-recovery-spin");
    EXPECT_GT(server.player().balance, before);
}

}
}
