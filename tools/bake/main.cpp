/*
 * The command line of the baker: it checks the arguments, gathers the settings and runs one of two
 * modes, `assets` or `preview`. Exceptions from either mode end up in `main`, which prints them to
 * stderr and returns a failure code.
 */
#include "tools/bake/Bake.hpp"
#include "tools/bake/Preview.hpp"

#include <cairo.h>
#include <fluidsynth.h>
#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <pango/pango.h>

#include <cstdlib>

namespace {

constexpr const char* USAGE = "usage: reelhaven-bake assets  ART CACHE OUTPUT\n"
                              "       reelhaven-bake preview ART CACHE OUTPUT [SOURCE...]\n"
                              "REELHAVEN_BAKE_CACHE, when set, takes the place of CACHE.\n";

bake::Settings settingsFor(const bake::Path& art, const bake::Path& cache)
{
    const char* chosenCache = std::getenv("REELHAVEN_BAKE_CACHE");
    // An empty REELHAVEN_BAKE_CACHE counts as unset. The version string joins the code digest with
    // the library versions, so a change in any of these gives a different string.
    return {.art = art,
            .cache = chosenCache && *chosenCache ? chosenCache : cache,
            .version = fmt::format("{} {} {} {} {}", BAKE_CODE_DIGEST, LIBRSVG_VERSION, cairo_version(),
                                   pango_version(), FLUIDSYNTH_VERSION),
            .icons = art / "node_modules/@iconify-json/noto/icons.json",
            .systemFont = BAKE_SYSTEM_FONT,
            .soundFont = BAKE_SOUND_FONT};
}

int run(const bake::Texts& arguments)
{
    const bool bakes = arguments.size() == 4 && arguments[0] == "assets";
    const bool previews = arguments.size() >= 4 && arguments[0] == "preview";
    if (!bakes && !previews) {
        fmt::print(stderr, USAGE);
        return EXIT_FAILURE;
    }

    // `canonical` throws when the path does not exist, so the art folder must be there already, as
    // must each preview source below. `absolute` makes no such demand of the output.
    const bake::Settings settings = settingsFor(std::filesystem::canonical(arguments[1]), arguments[2]);
    const bake::Path output = std::filesystem::absolute(arguments[3]);
    if (bakes) {
        bake::bakeAssets(settings, output);
        return EXIT_SUCCESS;
    }

    std::vector<bake::Path> files;
    for (size_t index = 4; index < arguments.size(); ++index) {
        files.push_back(std::filesystem::canonical(arguments[index]));
    }
    for (const bake::Path& sheet : bake::writePreviews(settings, files, output)) {
        fmt::print("{}\n", sheet.string());
    }
    return EXIT_SUCCESS;
}

}

int main(int count, char** arguments)
{
    try {
        return run({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
