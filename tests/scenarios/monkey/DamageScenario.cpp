#include "games/slots/controlpanel/SpinButton.hpp"
#include "tests/scenarios/monkey/Recovery.hpp"
#include "tests/scenarios/monkey/SeededScenario.hpp"
#include "tests/scenarios/monkey/Vandal.hpp"
#include "tests/scenarios/monkey/Watchdog.hpp"
#include "tests/scenarios/monkey/Wayfinding.hpp"

namespace monkey {
namespace {

using testing_support::Machine;

constexpr Machine MACHINES[]{Machine::LuckyDials, Machine::CarnivalLoops, Machine::CavernQuest, Machine::GummyFall};
constexpr const char* MACHINE_NAMES[]{"Lucky Dials", "Carnival Loops", "Cavern Quest", "Gummy Fall"};

constexpr engine::Seconds DAMAGE_TIME = 3min;
constexpr double DAMAGED_SHARE = 0.6;

/// Once in ten spins, so that a run sits down some five times, and each time a table's first status can be damaged.
constexpr double LEAVING_SHARE = 0.1;

/// A second of play takes well under a second of wall time, even under the sanitizers, so a game that takes twenty
/// has frozen.
constexpr Watchdog::WallTime LONGEST_SECOND{20};

/// Whatever the game asks again after damage has an end. From the moment the damage ends, no minute may bring the
/// sandbox more than twenty requests that the game makes by itself: status questions, reloads, resubscriptions and
/// error reports, and the questions that it asks because an answer did not come. What a touch sends there and then,
/// such as the recovery's spins or leaving a table, is left out, since it is the player's to make as often as the
/// player likes, and the answer to it comes with it. So is sitting down, from the search for a table to what the
/// table's screen asks for as it opens, and a touch's return to the lobby, up to what the lobby loads as it opens,
/// unless trouble meets them on the way: what the game does about that is its own.
constexpr int MOST_OWN_REQUESTS_IN_A_MINUTE = 20;

/// The minutes are counted from the game's first rest after the damage, a second without a request of its own, and
/// ten seconds after the damage at the latest. The last damaged answers still arrive as the damage ends, and the game
/// does at once what they call for: reports them, and when one of them named a table that does not exist, goes back
/// to the lobby, which loads what it shows. That one step is the damage's own; a fault that goes on asking goes on
/// after the rest, and is counted there.
constexpr engine::Seconds REST = 1s;
constexpr engine::Seconds LATEST_REST = 10s;

/// However soon the game comes back, two minutes after the damage are counted, so that an ask that goes on for good
/// shows at its steady rate.
constexpr engine::Seconds WATCHED_AFTER_DAMAGE = 2min;

/// A run takes some ten seconds under the sanitizers, so the suite plays one at each machine.
std::vector<std::uint32_t> seeds()
{
    const auto chosen = setting("REELHAVEN_DAMAGE_SEED");
    return chosen ? std::vector{*chosen} : std::vector<std::uint32_t>{1, 2, 3, 4};
}

/// One seed decides the device, the server's luck, the player's moves and the damage. Seeds take the machines in turn,
/// so that any range of them plays each machine as often.
class DamageScenario : public SeededScenario, public testing::WithParamInterface<std::uint32_t> {
protected:
    DamageScenario()
        : SeededScenario(GetParam(), fmt::format("scripts/damage {0} {0}", GetParam()), Data::Garbled)
    {
        fmt::print("Machine: {}\n", MACHINE_NAMES[machineNumber]);
    }

    /// Spins whenever it can, and otherwise finds its way back to the run's machine, by touch alone.
    void playFor(engine::Seconds time)
    {
        for (const engine::Seconds end = engine::now() + time; engine::now() < end;) {
            if (game.exited() || showsFinalPopup(game)) {
                // What a player does with a game that has closed.
                game.stop();
                game.advance(someTime(random, 5s));
                game.launch();
            } else if (canSpin()) {
                // Now and then the player sits down again, and so is told the table's properties again.
                random.chance(LEAVING_SHARE) ? leaveTheTable(game) : game.tap("spinButton");
            } else if (const std::string icon(machineIcon(machine)); game.canTap(icon)) {
                game.tap(icon);
            } else {
                stepTowardsATable(game, random);
            }
            game.advance(someTime(random, 2s));
        }
    }

    bool canSpin() const
    {
        return game.canTap("spinButton") && game.node<reelhaven::SpinButton>("spinButton").enabled();
    }

    const std::size_t machineNumber = GetParam() % std::size(MACHINES);
    const Machine machine = MACHINES[machineNumber];
};

TEST_P(DamageScenario, TheGameComesBackByItself)
{
    std::string account;
    bool recovered = false;
    std::vector<sandbox::Request> busiestMinute;
    int fromTheDamagesEnd = 0;
    {
        const Watchdog watchdog(LONGEST_SECOND, fmt::format("Replay with: scripts/damage {0} {0}", GetParam()));
        game.start();
        {
            // The search for a table, and the table's first status with its properties, are damaged too.
            const Vandal vandal(random.nextBits(), DAMAGED_SHARE, server, game.network());
            playFor(DAMAGE_TIME);
            account = vandal.account();
        }
        const engine::Seconds mended = engine::now();
        recovered = recovers(game, server, random);
        if (recovered && engine::now() < mended + WATCHED_AFTER_DAMAGE) {
            game.advance(mended + WATCHED_AFTER_DAMAGE - engine::now());
        }
        const auto own = sandbox::TestServer::Sender::Game;
        busiestMinute = server.busiestMinute(server.firstRest(mended, REST, mended + LATEST_REST, own), own);
        fromTheDamagesEnd = server.mostRequestsInAMinute(mended, own);
        fmt::print("The slowest second of play took {:.2f} s, up to {:.0f} s.\n", watchdog.slowest().count(),
                   watchdog.slowestAt().count());
    }
    const auto busiest = static_cast<int>(busiestMinute.size());
    fmt::print("The game's own requests in the busiest minute after the damage: {}\n",
               sandbox::TestServer::kindsOf(busiestMinute));
    // One line that a table of many runs can be made from.
    fmt::print("Damage run {}: {}: {}: {} own requests in the busiest minute after ({} from the damage's end): {}\n",
               GetParam(), MACHINE_NAMES[machineNumber], account, busiest, fromTheDamagesEnd,
               recovered ? "recovered" : "stuck");
    EXPECT_LE(busiest, MOST_OWN_REQUESTS_IN_A_MINUTE)
        << sandbox::TestServer::kindsOf(busiestMinute) << ". Replay with: scripts/damage " << GetParam() << " "
        << GetParam();
    if (!recovered) {
        failRecovery(game, fmt::format("damage-{}", GetParam()));
    }
    game.stop();
    owner.end();
}

INSTANTIATE_TEST_SUITE_P(Seeds, DamageScenario, testing::ValuesIn(seeds()), testing::PrintToStringParamName());

}
}
