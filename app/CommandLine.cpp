/*
 * Turns the program's arguments into the options that the game starts with. CLI11 writes straight
 * into the fields while it parses, and what it throws becomes an exit status. Only afterwards is
 * an empty data directory filled in from the environment, so help and bad arguments are answered
 * even without a home directory. A missing home directory leaves parse() as an engine::Error, not
 * as a status.
 */
#include "app/CommandLine.hpp"

#include "engine/core/Error.hpp"
#include "engine/desktop/PackageFolder.hpp"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>

namespace reelhaven {

namespace {

constexpr int MIN_WINDOW_SIDE = 240;
constexpr int MAX_WINDOW_SIDE = 8192;

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string defaultDataDirectory()
{
    // A relative path is passed over as if the variable were unset: "/data" gives
    // "/data/reelhaven", but "data" falls through to HOME.
    if (const std::string data = environment("XDG_DATA_HOME"); data.starts_with('/')) {
        return data + "/reelhaven";
    }
    if (const std::string home = environment("HOME"); !home.empty()) {
        return home + "/.local/share/reelhaven";
    }
    throw engine::Error("There is no home directory for the game's data: name one with --data-dir.");
}

std::optional<int> readSide(std::string_view text)
{
    int side = 0;
    const char* end = text.data() + text.size();
    // Comparing with the end refuses "768px", where the number stops early. Empty or overflowing
    // digits pass this test but leave side at 0, which the lower bound then refuses.
    const bool whole = std::from_chars(text.data(), end, side).ptr == end;
    return whole && side >= MIN_WINDOW_SIDE && side <= MAX_WINDOW_SIDE ? std::optional(side) : std::nullopt;
}

engine::PictureSize readWindowSize(std::string_view text)
{
    // "1366x768" splits into "1366" and "768". In "1366x768x2" the second part is "768x2", which
    // readSide() refuses.
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const std::optional<int> width = readSide(text.substr(0, cross));
        const std::optional<int> height = readSide(text.substr(cross + 1));
        if (width && height) {
            return {*width, *height};
        }
    }
    // This is thrown inside the option's callback and is a CLI::ParseError, so parse() catches it
    // like any other bad argument.
    throw CLI::ValidationError("--window", "give a size such as 1366x768, with sides from " +
                                               std::to_string(MIN_WINDOW_SIDE) + " to " +
                                               std::to_string(MAX_WINDOW_SIDE));
}

}

std::variant<CommandLine, int> CommandLine::parse(int count, char** arguments)
{
    CommandLine options{.configurationFile = engine::PackageFolder::besideProgram().locate("config/game-config.xml")};

    CLI::App parser("Reelhaven, a multiplayer slots game show.", "reelhaven");
    parser.failure_message([](const CLI::App*, const CLI::Error& error) { return error.what() + std::string("\n"); });
    parser.add_option("--config", options.configurationFile, "The configuration; by default the packaged one")
        ->type_name("FILE");
    parser
        .add_option("--data-dir", options.dataDirectory,
                    "Where the game keeps its data; by default $XDG_DATA_HOME/reelhaven")
        ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--window", [&](const std::string& size) { options.windowSize = readWindowSize(size); },
            "Play in a window of this size; by default the game fills the screen")
        ->type_name("WxH");
    try {
        parser.parse(count, arguments);
    } catch (const CLI::ParseError& error) {
        return parser.exit(error);
    }

    if (options.dataDirectory.empty()) {
        options.dataDirectory = defaultDataDirectory();
    }
    return options;
}

}
