// The sandbox's state file, damaged in any way. A file that the server refuses is left as it was; one that it accepts
// is written back when the server stops, and that file reads back as the same players.
#include "fuzz/support/Files.hpp"
#include "fuzz/support/Fuzzing.hpp"
#include "fuzz/support/ManualLoop.hpp"
#include "sandbox/server/Server.hpp"

namespace {

/// The players that a server takes up from the file, as it would write them; none if it refuses the file.
std::optional<std::string> playersIn(const std::string& path)
{
    std::optional<std::string> players;
    fuzzing::accepts([&] {
        sandbox::Server server({.stateFile = path});
        players = server.players().toJson().dump();
    });
    return players;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view file = fuzzing::textOf(data, size);
    const std::string path = fuzzing::emptyScratchFolder() + "/state.json";
    fuzzing::writeFile(path, file);

    const fuzzing::ManualLoop run;
    const std::optional<std::string> players = playersIn(path);
    if (!players) {
        if (fuzzing::readFile(path) != file) {
            fuzzing::fail("a refused state file was changed");
        }
        return 0;
    }
    if (playersIn(path) != players) {
        fuzzing::fail("the state file that the server wrote reads back as other players");
    }
    return 0;
}
