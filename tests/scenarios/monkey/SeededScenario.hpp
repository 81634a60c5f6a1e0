#pragma once

#include "engine/core/Numbers.hpp"
#include "tests/scenarios/monkey/Chance.hpp"
#include "tests/scenarios/monkey/Saboteur.hpp"

#include <fmt/core.h>

#include <set>

namespace monkey {

/// A number that a run is given in the environment, such as its seed.
inline std::optional<std::uint32_t> setting(const char* name)
{
    const char* text = std::getenv(name);
    return text ? std::optional(engine::toUint32(engine::textToNumber(text))) : std::nullopt;
}

/// A run that one seed decides, the device included: the seed also picks the platform and the stage's size. A bad
/// network makes the game log errors, as it should, so the run fails only on what no network excuses.
class SeededScenario : public testing_support::Scenario {
protected:
    using Data = Saboteur::Data;

    SeededScenario(std::uint32_t seed, const std::string& replay, Data data)
        : Scenario(seed)
        , random(seed)
        , _data(data)
    {
        // Before anything else, since a sanitizer ends the process without a word from the test.
        fmt::print("Replay with: {}\n", replay);
        std::fflush(stdout);

        constexpr const char* PLATFORMS[]{"ANDROID", "AMAZON", "IOS"};
        constexpr engine::PictureSize STAGE_SIZES[]{{1024, 768}, {1366, 768}, {2340, 1080}};
        game.setPlatform(anyOf(random, PLATFORMS));
        game.setStageSize(anyOf(random, STAGE_SIZES));

        log.allowErrors("");
        engine::Log::addObserver(owner, [this](const engine::LogEntry& entry) { checkLogEntry(entry); });
    }

    engine::Random random;

private:
    void checkLogEntry(const engine::LogEntry& entry)
    {
        if (isFault(entry) && _reported.emplace(entry.text.substr(0, entry.text.find('\n'))).second) {
            ADD_FAILURE() << "At " << engine::now().count() << " s: " << entry.text;
        }
    }

    /// No damage is an excuse for an exception of the standard library, which only gets its trace where it is caught:
    /// it means that the data went unchecked. Intact data excuses no exception and no missing asset.
    bool isFault(const engine::LogEntry& entry) const
    {
        if (entry.text.starts_with("Uncaught error")) {
            return _data == Data::Intact || engine::contains(entry.text, "engine::currentError");
        }
        return entry.logger == "MissingAssets" && _data == Data::Intact;
    }

    Data _data;
    std::set<std::string> _reported;
};

}
