#include "bench/EngineScene.hpp"
#include "bench/Measures.hpp"
#include "bench/PlayedGame.hpp"
#include "bench/SdlScene.hpp"
#include "engine/display/Stage.hpp"
#include "gamemodule/games/common/RHChatBubble.hpp"
#include "gamemodule/popups/error/RHErrorPopup.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "games/trellion/social/AppToUserGiftListElement.hpp"
#include "games/trellion/social/BuddyListElement.hpp"
#include "infrastructure/player/PlayerDetails.hpp"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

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
    std::string name;
    double value;

    /// Some figures are only for comparison.
    std::optional<double> limit;
};

using Report = std::vector<Figure>;

struct Case {
    const char* name;
    std::size_t atlasCount;

    /// The largest share of SDL's time that ours may take, while the two take turns in one process.
    double limit;
};

constexpr std::array CASES{Case{"sprites_one_atlas_vs_sdl", 1, 1.00}, Case{"sprites_four_atlases_vs_sdl", 4, 0.75}};

enum class Renderer { Ours, Sdl };

struct Timing {
    double millis = 0;
    std::size_t allocations = 0;
};

/// The median frame of one renderer, drawn in this process.
template <typename Scene>
Timing timeFrames(const SpriteField& field)
{
    Scene scene(field);
    std::vector<double> times;
    for (int frame = -WARM_UP_FRAMES; frame < MEASURED_FRAMES; ++frame) {
        const double time = millisToDraw([&] { scene.draw(frame); });
        if (frame >= 0) {
            times.push_back(time);
        }
    }
    Timing timing{.millis = median(times)};
    if constexpr (std::is_same_v<Scene, EngineScene>) {
        timing.allocations = scene.allocationsOfRepainting();
    }
    return timing;
}

/// Run by the child process: the timing goes to standard output.
int timeAlone(std::string_view renderer, std::string_view atlases)
{
    const SpriteField field(atlases == "4" ? 4 : 1);
    const Timing timing = renderer == "sdl" ? timeFrames<SdlScene>(field) : timeFrames<EngineScene>(field);
    fmt::print("{} {}\n", timing.millis, timing.allocations);
    return EXIT_SUCCESS;
}

/// Each renderer draws in a process of its own, as a program that uses it would. The C library's heap is then in
/// the state that the renderer itself leaves it in: SDL's many small draw calls make Mesa allocate and free a lot
/// every frame, and a heap that is trimmed back after each frame makes SDL pay for that.
Timing timeInOwnProcess(Renderer renderer, const Case& benchmark)
{
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string atlases = std::to_string(benchmark.atlasCount);
    std::array<std::string, 4> words{self, "--time-alone", renderer == Renderer::Sdl ? "sdl" : "ours", atlases};
    std::array<char*, 5> arguments{words[0].data(), words[1].data(), words[2].data(), words[3].data(), nullptr};

    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) {
        throw engine::Error("No pipe to the timing process");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    pid_t process = 0;
    const int spawned = posix_spawn(&process, self.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);

    std::string output;
    std::array<char, 256> buffer{};
    for (ssize_t count = 0; spawned == 0 && (count = ::read(pipe[0], buffer.data(), buffer.size())) > 0;) {
        output.append(buffer.data(), static_cast<std::size_t>(count));
    }
    ::close(pipe[0]);
    int status = 0;
    if (spawned != 0 || waitpid(process, &status, 0) != process || !WIFEXITED(status) ||
        WEXITSTATUS(status) != EXIT_SUCCESS) {
        throw engine::Error("The timing process failed");
    }
    Timing timing;
    std::istringstream(output) >> timing.millis >> timing.allocations;
    if (!(timing.millis > 0)) {
        throw engine::Error("The timing process gave no time");
    }
    return timing;
}

/// The two take turns frame by frame in this process, so that other load on the machine weighs on both alike. Here,
/// as in the game, large blocks have been freed before, so the heap is not trimmed and SDL does not pay for Mesa's
/// allocations.
std::pair<double, double> timeTakingTurns(const Case& benchmark)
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
    return {median(ourTimes), median(sdlTimes)};
}

void measureSprites(Report& report)
{
    std::size_t allocations = 0;
    for (const Case& benchmark : CASES) {
        const Timing ours = timeInOwnProcess(Renderer::Ours, benchmark);
        const Timing sdl = timeInOwnProcess(Renderer::Sdl, benchmark);
        const auto [oursTakingTurns, sdlTakingTurns] = timeTakingTurns(benchmark);
        fmt::print("{} atlases: {:.2f} ms a frame, and {:.2f} ms with SDL, each in a process of its own; {:.2f} and "
                   "{:.2f} ms taking turns in one process\n",
                   benchmark.atlasCount, ours.millis, sdl.millis, oursTakingTurns, sdlTakingTurns);
        // SDL's time in a process of its own falls into one of two modes, from one run to the next, so only the
        // figure of the two taking turns is steady enough to hold to a limit.
        report.push_back({benchmark.name, ours.millis / sdl.millis, {}});
        report.push_back(
            {fmt::format("{}_in_one_process", benchmark.name), oursTakingTurns / sdlTakingTurns, benchmark.limit});
        allocations += ours.allocations;
    }
    report.push_back({"unchanged_tree_allocations", static_cast<double>(allocations), 0});
}

/// Words that run on for as long as the text is, so that only its box can end a row.
std::string longText(std::size_t length)
{
    std::string text;
    while (text.size() < length) {
        text += "Endless chips ";
    }
    text.resize(length);
    return text;
}

/// Puts one text up in a view, as the server sends it, where the view lays it out itself.
using TextShown = std::function<std::function<void()>(const std::string& text)>;

struct LongTextCase {
    const char* name;
    const char* ordinary;
    TextShown show;
};

std::function<void()> onStage(const engine::NodePtr& node)
{
    engine::Stage::current().overlay().addChild(node);
    return [node] { node->dispose(); };
}

const std::array<LongTextCase, 4> LONG_TEXT_CASES{{
    {"gift_row", "Welcome to the show",
     [](const std::string& text) {
         return onStage(engine::make<reelhaven::AppToUserGiftListElement>(
             0, reelhaven::AppToUserGift{.promoId = "endless",
                                         .expiryMillis = "9000000000000",
                                         .amount = 500,
                                         .title = text,
                                         .description = "Chips on the house"}));
     }},
    {"buddy_row", "Ingrid Marsh",
     [](const std::string& text) {
         auto buddy = std::make_shared<reelhaven::PlayerDetails>();
         buddy->playerId = "104";
         buddy->playerName = text;
         return onStage(engine::make<reelhaven::BuddyListElement>(0, buddy));
     }},
    {"chat_bubble", "Good luck",
     [](const std::string& text) { return onStage(engine::make<reelhaven::RHChatBubble>(text)); }},
    {"popup", "The table has closed for the night. Please choose another one.",
     [](const std::string& text) {
         auto& popups = reelhaven::PopupManager::getInstance();
         popups.addPopup<reelhaven::RHErrorPopup>(reelhaven::PopupManager::ERROR)
             ->setToGenericError("Closed", text, "OK");
         return [&popups] { popups.closeAllPopups(); };
     }},
}};

/// A text of a million letters from outside costs what its box shows. Every box is full long before a text of a
/// hundred thousand letters ends, so a million cost the same; were the cost to grow with the length, they would cost
/// ten times as much. The ordinary text is for comparison.
void measureLongTexts(PlayedGame& game, Report& report)
{
    constexpr std::size_t MILLION = 1'000'000;
    constexpr std::size_t FULL = 100'000;
    constexpr double LIMIT_MS = 5;

    for (const LongTextCase& text : LONG_TEXT_CASES) {
        std::function<void()> takeDown;
        const auto timeOf = [&](const std::string& shown) {
            return game.cpuMillisToShow([&] { takeDown = text.show(shown); }, [&] { takeDown(); });
        };
        const double ordinary = timeOf(text.ordinary);
        const double full = timeOf(longText(FULL));
        const double longest = timeOf(longText(MILLION));
        fmt::print("A {}: {:.2f} ms of CPU with an ordinary text, {:.2f} ms with one of a hundred thousand letters and "
                   "{:.2f} ms with one of a million\n",
                   text.name, ordinary, full, longest);
        report.push_back({fmt::format("{}_ordinary_text_ms", text.name), ordinary, {}});
        report.push_back({fmt::format("{}_million_letters_ms", text.name), longest, {}});
        report.push_back({fmt::format("{}_million_letters_extra_ms", text.name), longest - full, LIMIT_MS});
    }
}

void measureGame(PlayedGame& game, Report& report)
{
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
    {
        PlayedGame game;
        measureGame(game, report);
        measureLongTexts(game, report);
    }
    measureSprites(report);

    fmt::print("\n{:42} {:>8} {:>8}\n", "", "measured", "limit");
    const char* separator = "{";
    for (const auto& [name, value, limit] : report) {
        fmt::print("{:42} {:8.2f} {:>8}{}\n", name, value, limit ? fmt::format("{:.2f}", *limit) : "",
                   !limit || value <= *limit ? "" : "  over the limit");
        json << fmt::format("{}\n  \"{}\": {:.4g}", std::exchange(separator, ","), name, value);
    }
    json << "\n}\n";
}

}
}

int main(int count, char** arguments)
{
    try {
        if (count == 4 && std::string_view(arguments[1]) == "--time-alone") {
            return bench::timeAlone(arguments[2], arguments[3]);
        }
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
