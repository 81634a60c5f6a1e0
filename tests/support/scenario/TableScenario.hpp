#pragma once

#include "sandbox/server/tables/Table.hpp"
#include "tests/support/scenario/Scenario.hpp"

namespace testing_support {

/// A scenario at a machine's table.
class TableScenario : public Scenario {
protected:
    using Scenario::Scenario;

    /// Enters the machine with the house players sitting still, so that no show begins unasked, and forgets the
    /// requests so far.
    void sitDown(Machine machine);

    /// The player's table and seat in the sandbox.
    sandbox::Table& table();
    sandbox::Seat& seat();

    /// Makes the player's next spin one for which the test holds.
    void fixSpin(const std::function<bool(const sandbox::Spin&)>& test);

    /// Taps the spin button and waits until it can be used again.
    void spin();
    void waitForSpinToEnd();
    bool canSpin() const;

    /// As a number, without the commas.
    double shownBalance() const;
};

}
