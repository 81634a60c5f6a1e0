#include "sandbox/server/testing/TestServer.hpp"
#include "tests/support/scenario/Scenario.hpp"

namespace monkey {
namespace {

using testing_support::Machine;
using Sender = sandbox::TestServer::Sender;

/// The bound on asking again counts what the game asks by itself, and leaves out what the player's touches send.
struct RequestCountScenario : testing_support::Scenario {};

TEST_F(RequestCountScenario, ASpinIsThePlayersAndTheQuestionsForItsLostResultAreTheGamesOwn)
{
    game.enter(Machine::LuckyDials);
    const engine::Seconds seated = engine::now();
    game.advance(1s);
    server.swallow("Bet", "ObserverGetStatus");
    game.tap("spinButton");
    game.advance(10s);

    EXPECT_EQ(sandbox::TestServer::kindsOf(server.busiestMinute(seated, Sender::Player)), "1 Bet");
    EXPECT_EQ(sandbox::TestServer::kindsOf(server.busiestMinute(seated, Sender::Game)), "2 ObserverGetStatus");
    EXPECT_EQ(server.mostRequestsInAMinute(seated), 3);
    // Sitting down came before, and so is not counted.
    EXPECT_GT(server.mostRequestsInAMinute(), 3);
}

}
}
