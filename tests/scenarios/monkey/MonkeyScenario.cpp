#include "engine/core/Numbers.hpp"
#include "tests/scenarios/monkey/Chance.hpp"
#include "tests/scenarios/monkey/Monkey.hpp"
#include "tests/scenarios/monkey/Recovery.hpp"
#include "tests/scenarios/monkey/Saboteur.hpp"

#include <fmt/core.h>

#include <set>

namespace monkey {
namespace {

constexpr const char* PLATFORMS[]{"ANDROID", "AMAZON", "IOS"};
constexpr engine::PictureSize STAGE_SIZES[]{{1024, 768}, {1366, 768}, {2340, 1080}};

std::optional<std::uint32_t> setting(const char* name)
{
    const char* text = std::getenv(name);
    return text ? std::optional(engine::toUint32(engine::textToNumber(text))) : std::nullopt;
}

std::vector<std::uint32_t> seeds()
{
    const auto chosen = setting("REELHAVEN_MONKEY_SEED");
    return chosen ? std::vector{*chosen} : std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6};
}

/// One seed decides the device, the server's luck, the player's moves and the network's faults.
class MonkeyScenario : public testing_support::Scenario, public testing::WithParamInterface<std::uint32_t> {
protected:
    MonkeyScenario()
        : Scenario(GetParam())
    {
        // Before anything else, since a sanitizer ends the process without a word from the test.
        fmt::print("Replay with: scripts/monkey {0} {0} {1}\n", GetParam(), minutes);
        std::fflush(stdout);

        game.setPlatform(anyOf(random, PLATFORMS));
        game.setStageSize(anyOf(random, STAGE_SIZES));
        game.allowGuestPrompt();

        log.allowErrors("");
        engine::Log::addObserver(owner, [this](const engine::LogEntry& entry) { checkLogEntry(entry); });
    }

    void checkLogEntry(const engine::LogEntry& entry)
    {
        if (isFault(entry) && reported.emplace(entry.text.substr(0, entry.text.find('\n'))).second) {
            ADD_FAILURE() << "At " << engine::now().count() << " s: " << entry.text;
        }
    }

    /// A bad network makes the game log errors, as it should. It is no excuse for an exception or a missing asset.
    bool isFault(const engine::LogEntry& entry) const
    {
        if (entry.text.starts_with("Uncaught error")) {
            // Readers refuse garbled data with an Error. An exception of the standard library, which only gets its
            // trace where it is caught, means that the data went unchecked.
            return data == Saboteur::Data::Intact || engine::contains(entry.text, "engine::currentError");
        }
        return entry.logger == "MissingAssets" && data == Saboteur::Data::Intact;
    }

    const std::uint32_t minutes = setting("REELHAVEN_MONKEY_MINUTES").value_or(3);
    const Saboteur::Data data = GetParam() % 3 == 0 ? Saboteur::Data::Garbled : Saboteur::Data::Intact;
    engine::Random random{GetParam()};
    std::set<std::string> reported;
};

TEST_P(MonkeyScenario, TheGameSurvives)
{
    {
        const Saboteur saboteur(random.nextBits(), data, server, game.network());
        game.launch();
        Monkey(random.nextBits(), game, runtime, clock, server).playFor(std::chrono::minutes(minutes));
    }
    if (data == Saboteur::Data::Intact) {
        expectRecovery(game, server, random, fmt::format("monkey-{}", GetParam()));
    }
    game.stop();
    owner.end();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyScenario, testing::ValuesIn(seeds()), testing::PrintToStringParamName());

}
}
