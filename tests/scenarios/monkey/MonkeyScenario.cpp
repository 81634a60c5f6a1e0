#include "tests/scenarios/monkey/Monkey.hpp"
#include "tests/scenarios/monkey/Recovery.hpp"
#include "tests/scenarios/monkey/SeededScenario.hpp"

namespace monkey {
namespace {

std::vector<std::uint32_t> seeds()
{
    const auto chosen = setting("REELHAVEN_MONKEY_SEED");
    return chosen ? std::vector{*chosen} : std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6};
}

/// The saboteur's trouble makes the game ask again, and the monkey's restarts and its trips through the lists of
/// players make it load afresh, so its busiest minutes are busier than a player's. What the monkey's touches send is
/// the monkey's, and is left out. The bound on the game's own requests stands half as high again as the busiest
/// minute of honest seeds, so that one over it points at asking that has no end rather than at a busy monkey.
constexpr int MOST_OWN_REQUESTS_IN_A_MINUTE = 500;

std::uint32_t minutes()
{
    return setting("REELHAVEN_MONKEY_MINUTES").value_or(3);
}

/// One seed decides the device, the server's luck, the player's moves and the network's faults.
class MonkeyScenario : public SeededScenario, public testing::WithParamInterface<std::uint32_t> {
protected:
    MonkeyScenario()
        : SeededScenario(GetParam(), fmt::format("scripts/monkey {0} {0} {1}", GetParam(), minutes()),
                         dataOf(GetParam()))
    {
        game.allowGuestPrompt();
    }

    static Data dataOf(std::uint32_t seed) { return seed % 3 == 0 ? Data::Garbled : Data::Intact; }

    const Data data = dataOf(GetParam());
};

TEST_P(MonkeyScenario, TheGameSurvives)
{
    {
        const Saboteur saboteur(random.nextBits(), data, server, game.network());
        game.launch();
        Monkey(random.nextBits(), game, runtime, clock, server).playFor(std::chrono::minutes(minutes()));
    }
    const auto busiestMinute = server.busiestMinute({}, sandbox::TestServer::Sender::Game);
    const auto busiest = static_cast<int>(busiestMinute.size());
    fmt::print("The game's own requests in the busiest minute: {}\n", sandbox::TestServer::kindsOf(busiestMinute));
    fmt::print("Monkey seed {}: {} own requests in the busiest minute, {} with the monkey's touches\n", GetParam(),
               busiest, server.mostRequestsInAMinute());
    EXPECT_LE(busiest, MOST_OWN_REQUESTS_IN_A_MINUTE)
        << sandbox::TestServer::kindsOf(busiestMinute) << ". Replay with: scripts/monkey " << GetParam() << " "
        << GetParam();
    if (data == Data::Intact) {
        expectRecovery(game, server, random, fmt::format("monkey-{}", GetParam()));
    }
    game.stop();
    owner.end();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyScenario, testing::ValuesIn(seeds()), testing::PrintToStringParamName());

}
}
