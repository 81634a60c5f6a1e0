#include "tests/support/scenario/TableScenario.hpp"

#include "engine/core/Numbers.hpp"
#include "games/slots/controlpanel/SpinButton.hpp"
#include "sandbox/server/tables/Tables.hpp"

namespace testing_support {

void TableScenario::sitDown(Machine machine)
{
    server.module<sandbox::Tables>().tableFor(machine).setHouseSpinning(false);
    game.enter(machine);
    server.forgetRequests();
}

sandbox::Table& TableScenario::table()
{
    sandbox::Table* found = server.module<sandbox::Tables>().tableOf(server.player());
    if (!found) {
        throw engine::Error("The player is at no table");
    }
    return *found;
}

sandbox::Seat& TableScenario::seat()
{
    return *table().seatOf(server.player());
}

void TableScenario::fixSpin(const std::function<bool(const sandbox::Spin&)>& test)
{
    seat().fixedStops.push_back(table().findStops(test));
}

void TableScenario::spin()
{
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
    return engine::textToNumber(engine::replaceAll(game.text("balancePanel/value"), ",", ""));
}

}
