/*
 * Checks that random but sensible taps get out of popups, and that play recovers from a kick in
 * mid-recovery. The first test steps by hand, one tap and one second at a time, and the second
 * leaves the stepping to `expectRecovery`.
 */
#include "engine/core/Loop.hpp"
#include "games/trellion/popups/OrvaneLoginErrorPopup.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "sandbox/server/tables/Tables.hpp"
#include "tests/scenarios/monkey/Recovery.hpp"
#include "tests/scenarios/monkey/Wayfinding.hpp"
#include "tests/support/scenario/Scenario.hpp"

namespace monkey {
namespace {

using reelhaven::PopupManager;
using testing_support::Machine;

/// The monkey's own sense, on a network that behaves.
struct WayfindingScenario : testing_support::Scenario {
    static bool showsAPopup() { return PopupManager::getInstance().activePopup() != nullptr; }

    // A fixed seed, so that each run makes the same choices.
    engine::Random random{1};
};

TEST_F(WayfindingScenario, APopupIsLeftByItsButtonsWhateverTheirNames)
{
    game.start();
    PopupManager::getInstance()
        .addPopup<reelhaven::OrvaneLoginErrorPopup>(PopupManager::LOGIN_ERROR_POPUP)
        ->init("Your email address or password is incorrect.");
    PopupManager::getInstance().addPopup(PopupManager::LOGIN_GUEST);
    game.advance(1s);
    // Bounded, so that a popup that never closes fails the expectation below instead of looping
    // for ever.
    for (int step = 0; step < 30 && showsAPopup(); ++step) {
        stepTowardsATable(game, random);
        game.advance(1s);
    }
    EXPECT_FALSE(showsAPopup());
}

TEST_F(WayfindingScenario, TheRecoveryGoesOnFromASeatThatIsTakenWhileTheChipsArrive)
{
    game.enter(Machine::LuckyDials);
    sandbox::Table& table = server.module<sandbox::Tables>().tableFor(Machine::LuckyDials);
    // Only scheduled here: the kick comes once the loop's clock has moved on by half a second,
    // which is after the recovery has been called.
    engine::after(owner, 0.5s, [&] { table.kick(server.player()); });
    expectRecovery(game, server, random, "kicked-during-recovery");
}

}
}
