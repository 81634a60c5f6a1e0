/*
 * Plays a machine through the game's nodes while arranging outcomes directly on the sandbox's
 * table, which the constructor looks up once and keeps by reference. An outcome is arranged first,
 * as fixed stops or landed scatters, and a tap on the spin button follows. Waiting means advancing
 * the game until a condition holds.
 */
#include "tests/support/scenario/TableScenario.hpp"

#include "engine/core/Numbers.hpp"
#include "games/slots/controlpanel/SpinButton.hpp"
#include "games/slots/leaderboard/ISlotsGizmo.hpp"
#include "games/slots/leaderboard/Leaderboard.hpp"
#include "sandbox/server/tables/Tables.hpp"

namespace testing_support {

TableScenario::TableScenario(Machine machine, std::uint64_t seed)
    : Scenario(seed)
    , _table(server.module<sandbox::Tables>().tableFor(machine))
{
}

void TableScenario::sitDown()
{
    _table.setHouseSpinning(false);
    game.enter(_table.machine().family);
    server.forgetRequests();
}

void TableScenario::leaveTable()
{
    // The lobby's animations replace the machine's while the iris closes, so what starts in that moment goes without.
    log.allowErrors("Missing animation file!");
    game.leaveTable();
}

sandbox::Table& TableScenario::table()
{
    return _table;
}

sandbox::Seat& TableScenario::seat()
{
    return *table().seatOf(server.player());
}

void TableScenario::fixSpin(const std::function<bool(const sandbox::Spin&)>& test)
{
    // Stops are appended, so those from earlier calls stay in front of them.
    seat().fixedStops.push_back(table().findStops(test));
}

void TableScenario::spin()
{
    // The last spin may have brought a level-up, whose popup leaves by itself.
    game.waitUntilTappable("spinButton");
    game.tap("spinButton");
    waitForSpinToEnd();
}

void TableScenario::waitForSpinToEnd()
{
    game.advanceUntil([this] { return canSpin(); });
}

bool TableScenario::canSpin() const
{
    return game.node<reelhaven::SpinButton>("spinButton").enabled();
}

double TableScenario::shownBalance() const
{
    return game.number("balancePanel/value");
}

void TableScenario::expectToFollowTheServer()
{
    for (int spins = 1; spins <= 3; ++spins) {
        spin();
        game.advance(3s);
        // The panel is compared with the balance rounded down: 12.75 on the server must be shown
        // as 12.
        EXPECT_EQ(shownBalance(), std::floor(server.player().balance)) << "spin " << spins;
    }
}

std::vector<sandbox::Seat*> TableScenario::houseSeats()
{
    std::vector<sandbox::Seat*> seats;
    for (sandbox::Seat& candidate : _table.seats()) {
        if (candidate.player && candidate.player->house) {
            seats.push_back(&candidate);
        }
    }
    return seats;
}

void TableScenario::letTheHouseWinTheRace()
{
    for (sandbox::Seat* house : houseSeats()) {
        _table.landScatters(*house, 1);
    }
    // Writing the count runs none of the table's code, so one more landing follows through the
    // table itself.
    houseSeats().front()->scatters = sandbox::SCATTERS_TO_UNLOCK;
    _table.landScatters(*houseSeats().front(), 1);
}

void TableScenario::letTheHouseQualify(std::size_t count)
{
    // The bonus is checked before each landing, as the one before may have begun it. `at` throws
    // if `count` exceeds the number of house seats.
    for (std::size_t i = 0; i < count && !_table.show().inBonus(); ++i) {
        _table.landScatters(*houseSeats().at(i), 3);
    }
}

void TableScenario::waitForStage(sandbox::Show::Stage stage)
{
    game.advanceUntil([&] { return _table.show().stage() == stage; }, 300s);
}

void TableScenario::spinScatters(std::size_t count)
{
    _table.landScatters(seat(), count);
    // An enabled button may still be out of reach, so both conditions must hold before the tap.
    game.advanceUntil([this] { return canSpin() && game.canTap("spinButton"); });
    game.tap("spinButton");
    // A fixed time passes here instead of a wait for the button, so the button may still be
    // disabled on return.
    game.advance(3s);
}

void TableScenario::expectEveryGizmoAtHome() const
{
    const auto& leaderboard = game.node<reelhaven::Leaderboard>("leaderboard");
    EXPECT_EQ(leaderboard.alpha(), 1);
    for (const reelhaven::GizmoPtr& gizmo : leaderboard.gizmos()) {
        EXPECT_TRUE(leaderboard.contains(*gizmo) && gizmo->visible() && gizmo->alpha() > 0) << gizmo->name();
    }
}

}
