#pragma once

#include "sandbox/server/tables/Show.hpp"
#include "tests/support/scenario/Scenario.hpp"

namespace testing_support {

/// A scenario at a machine's table.
class TableScenario : public Scenario {
protected:
    explicit TableScenario(Machine machine = Machine::LuckyDials, std::uint64_t seed = 1);

    /// Enters the machine with the house players sitting still, so that no show begins unasked, and forgets the
    /// requests so far.
    void sitDown();

    /// Goes back to the lobby, whatever is on the screen.
    void leaveTable();

    /// The machine's table in the sandbox, and the player's seat at it.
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

    /// Plays three spins, and after each the panel shows the balance that the server holds.
    void expectToFollowTheServer();

    // The steps of a show.

    std::vector<sandbox::Seat*> houseSeats();

    /// Every house player collects something, and the first of them wins the race.
    void letTheHouseWinTheRace();

    /// This many house players land three scatter symbols, unless the bonus begins before.
    void letTheHouseQualify(std::size_t count);
    void waitForStage(sandbox::Show::Stage stage);

    /// The player's own spin with this many scatter symbols, as soon as spinning is possible.
    void spinScatters(std::size_t count);
    void expectEveryGizmoAtHome() const;

private:
    sandbox::Table& _table;
};

}
