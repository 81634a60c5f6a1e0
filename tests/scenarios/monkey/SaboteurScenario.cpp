#include "tests/scenarios/monkey/Recovery.hpp"
#include "tests/scenarios/monkey/Saboteur.hpp"
#include "tests/support/scenario/Scenario.hpp"

namespace monkey {
namespace {

using testing_support::Machine;

/// The trouble of a saboteur ends with it, so that whatever the recovery finds afterwards is the game's own doing.
struct SaboteurScenario : testing_support::Scenario {
    /// Makes its first move of its own after 9 s, so that a test can fill the time before with trouble of its choice.
    static constexpr std::uint64_t QUIET_SEED = 1;

    engine::Random random{1};
};

TEST_F(SaboteurScenario, APollDelayedBeyondTheSaboteurIsAnsweredBeforeTheRecoveryLooks)
{
    log.allowErrors("Lightstreamer disconnected unexpectedly");
    game.enter(Machine::LuckyDials);
    // A new stream that says nothing makes the game try again by polling, in which each poll is a request of its own.
    server.hang("create_session").times(2);
    server.dropStream();
    game.advance(20s);
    server.release();
    {
        const Saboteur saboteur(QUIET_SEED, Saboteur::Data::Intact, server, game.network());
        // Until this poll is answered, the game hears nothing of the recovery's spin.
        server.delay("bind_session", 20s).once();
        game.advance(1s);
    }
    expectRecovery(game, server, random, "delayed-beyond-the-saboteur");
}

}
}
