#include "bench/EngineScene.hpp"
#include "bench/SdlScene.hpp"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <fstream>

namespace bench {
namespace {

constexpr int WARM_UP_FRAMES = 20;
constexpr int MEASURED_FRAMES = 200;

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

double millisToDraw(auto& scene, int frame)
{
    const auto start = std::chrono::steady_clock::now();
    scene.draw(frame);
    glFinish();
    return engine::Milliseconds(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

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
        const double ourTime = millisToDraw(ours, frame);
        const double sdlTime = millisToDraw(sdl, frame);
        if (frame >= 0) {
            ourTimes.push_back(ourTime);
            sdlTimes.push_back(sdlTime);
        }
    }
    return {median(ourTimes), median(sdlTimes), ours.allocationsOfRepainting()};
}

void run(std::ostream& json)
{
    std::size_t allocations = 0;
    json << "{\n";
    fmt::print("{:30} {:>9} {:>9} {:>7} {:>7}\n", "median frame", "ours, ms", "SDL, ms", "ratio", "limit");
    for (const Case& benchmark : CASES) {
        const Result result = measure(benchmark);
        const bool withinLimit = result.ratio() <= benchmark.limit;
        fmt::print("{:30} {:9.2f} {:9.2f} {:7.2f} {:7.2f}{}\n", benchmark.name, result.ourMillis, result.sdlMillis,
                   result.ratio(), benchmark.limit, withinLimit ? "" : "  over the limit");
        json << fmt::format("  \"{}\": {:.3f},\n", benchmark.name, result.ratio());
        allocations += result.allocations;
    }
    fmt::print("Allocations in painting an unchanged tree: {}\n", allocations);
    json << fmt::format("  \"unchanged_tree_allocations\": {}\n}}\n", allocations);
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
