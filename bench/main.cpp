#include "bench/EngineScene.hpp"
#include "bench/Measures.hpp"
#include "bench/PlayedGame.hpp"
#include "bench/SdlScene.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

namespace bench {
namespace {

constexpr int WARM_UP_FRAMES = 20;
constexpr int MEASURED_FRAMES = 200;

constexpr std::size_t TRIPS_TO_SETTLE = 5;
constexpr std::size_t TRIPS = 50;

constexpr std::array MACHINES{
    std::pair{"Lucky Dials", Machine::LuckyDials}, std::pair{"Carnival Loops", Machine::CarnivalLoops},
    std::pair{"Cavern Quest", Machine::CavernQuest}, std::pair{"Gummy Fall", Machine::GummyFall}};

struct Figure {
    const char* name;
    double value;
    double limit;
};

using Report = std::vector<Figure>;

struct Case {
    const char* name;
    std::size_t atlasCount;

    /// The largest share of SDL's time that ours may take.
    double limit;
};

constexpr std::array CASES{Case{"sprites_one_atlas_vs_sdl", 1, 0.95}, Case{"sprites_four_atlases_vs_sdl", 4, 0.35}};

struct Result {
    double ourMillis;
    double sdlMillis;
    std::size_t allocations;

    double ratio() const { return ourMillis / sdlMillis; }
};

/// The two take turns frame by frame, so that other load on the machine weighs on both alike.
///
/// Mesa's software renderer allocates much for each draw call. In a process that has never freed a large block, the C
/// library returns that memory to the system after every frame, and SDL's four atlases take seven times as long. Here,
/// as in the game, atlases have been freed before, so neither side pays for that.
Result measure(const Case& benchmark)
{
    const SpriteField field(benchmark.atlasCount);
    EngineScene ours(field);
    SdlScene sdl(field);
    std::vector<double> ourTimes;
    std::vector<double> sdlTimes;
    for (int frame = -WARM_UP_FRAMES; frame < MEASURED_FRAMES; ++frame) {
        const double ourTime = millisToDraw([&] { ours.draw(frame); });
        const double sdlTime = millisToDraw([&] { sdl.draw(frame); });
        if (frame >= 0) {
            ourTimes.push_back(ourTime);
            sdlTimes.push_back(sdlTime);
        }
    }
    return {median(ourTimes), median(sdlTimes), ours.allocationsOfRepainting()};
}

void measureSprites(Report& report)
{
    std::size_t allocations = 0;
    for (const Case& benchmark : CASES) {
        const Result result = measure(benchmark);
        fmt::print("{} atlases: {:.2f} ms a frame, and {:.2f} ms with SDL\n", benchmark.atlasCount, result.ourMillis,
                   result.sdlMillis);
        report.push_back({benchmark.name, result.ratio(), benchmark.limit});
        allocations += result.allocations;
    }
    report.push_back({"unchanged_tree_allocations", static_cast<double>(allocations), 0});
}

void measureGame(Report& report)
{
    PlayedGame game;
    PlayedGame::Round worst;
    for (const auto& [name, machine] : MACHINES) {
        const PlayedGame::Round round = game.playRound(machine);
        fmt::print("{}: {:.2f} ms of CPU at the 99th percentile, {} draw calls, {:.1f} full-screen quads\n", name,
                   round.cpuP99Millis, round.drawCalls, round.fullScreenQuads);
        worst = {std::max(worst.cpuP99Millis, round.cpuP99Millis), std::max(worst.drawCalls, round.drawCalls),
                 std::max(worst.fullScreenQuads, round.fullScreenQuads)};
    }
    report.push_back({"frame_cpu_p99_ms", worst.cpuP99Millis, 1.5});
    report.push_back({"draw_calls_max", static_cast<double>(worst.drawCalls), 40});
    report.push_back({"frame_vs_fullscreen_quad", worst.fullScreenQuads, 8});

    double settled = 0;
    for (std::size_t trip = 1; trip <= TRIPS; ++trip) {
        game.visit(MACHINES[trip % MACHINES.size()].second);
        if (trip == TRIPS_TO_SETTLE) {
            settled = residentMegabytes();
        }
    }
    report.push_back({"peak_rss_mb", peakResidentMegabytes(), 400});
    report.push_back({"rss_growth_mb", residentMegabytes() - settled, 5});
}

void run(std::ostream& json)
{
    // The game goes first, so that the peak of memory is its own.
    Report report;
    measureGame(report);
    measureSprites(report);

    fmt::print("\n{:30} {:>8} {:>8}\n", "", "measured", "limit");
    const char* separator = "{";
    for (const auto& [name, value, limit] : report) {
        fmt::print("{:30} {:8.2f} {:8.2f}{}\n", name, value, limit, value <= limit ? "" : "  over the limit");
        json << fmt::format("{}\n  \"{}\": {:.4g}", std::exchange(separator, ","), name, value);
    }
    json << "\n}\n";
}

}
}

int main(int count, char** arguments)
{
    try {
        std::ofstream json(count == 2 ? arguments[1] : "");
        if (!json) {
            throw engine::Error("Usage: reelhaven-bench RESULT.json");
        }
        bench::run(json);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
