/*
 * Makes a seated player the star, takes them from the table before the bonus, and checks that the
 * lobby shows the balance the server credits later.
 */
#include "sandbox/server/tables/Show.hpp"
#include "tests/support/scenario/TableScenario.hpp"

#include <cmath>

namespace {

using testing_support::Machine;
using Stage = sandbox::Show::Stage;

/// The machines whose bonus begins a while after the star has qualified, so that the star can be gone by then.
class BonusPayScenario : public testing_support::TableScenario, public testing::WithParamInterface<Machine> {
protected:
    BonusPayScenario()
        : TableScenario(GetParam())
    {
    }
};

TEST_P(BonusPayScenario, AStarWhoLeavesBeforeTheBonusSeesTheWinInTheLobby)
{
    sitDown();
    spinScatters(2);
    letTheHouseWinTheRace();
    waitForStage(Stage::Contest);
    seat().bank = 120;
    spinScatters(3);
    // Read after the last spin, so that a win of that spin cannot pass for the bonus.
    const double before = server.player().balance;
    leaveTable();

    game.advanceUntil([&] { return server.player().balance > before; }, 120s);
    game.advance(2s);
    // The balance is shown in whole units: 1234.5 on the server must read 1234.
    EXPECT_EQ(game.number("balance_component"), std::floor(server.player().balance));
}

std::string nameOf(const testing::TestParamInfo<Machine>& machine)
{
    // A third machine needs its own name here, since GoogleTest requires unique ones.
    return machine.param == Machine::CarnivalLoops ? "CarnivalLoops" : "GummyFall";
}

INSTANTIATE_TEST_SUITE_P(, BonusPayScenario, testing::Values(Machine::CarnivalLoops, Machine::GummyFall), nameOf);

}
