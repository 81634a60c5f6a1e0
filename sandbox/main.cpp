/*
 * Runs the sandbox server as a command-line program. main() turns the arguments into options, and
 * run() builds the clock, loop, listener and server in the order they depend on each other, then
 * alternates between polling sockets and updating the loop until a signal asks it to stop. Leaving
 * run() normally destroys the server, which saves its state.
 */
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "sandbox/server/Server.hpp"
#include "sandbox/sockets/SocketListener.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>
#include <filesystem>
#include <random>

namespace {

// A signal handler may do very little, so it only sets this flag, and the main loop does the
// actual stopping.
volatile std::sig_atomic_t stopRequested = 0;

class WallClock final : public engine::Clock {
public:
    // The steady clock does not jump when the system time is set, which timers rely on.
    engine::Seconds monotonic() const override { return std::chrono::steady_clock::now().time_since_epoch(); }

    double epochMillis() const override
    {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return engine::Milliseconds(std::chrono::floor<std::chrono::milliseconds>(sinceEpoch)).count();
    }
};

void run(sandbox::ServerOptions options)
{
    // Declared first and so destroyed last: messages logged while the server shuts down still
    // reach the appender.
    engine::Lifetime logging;
    engine::Log::setRootLevel(engine::LogLevel::Info);
    engine::Log::addAppender(logging, [](const engine::LogEntry& entry) {
        fmt::print(stderr, "{} {}: {}\n", nameOf(entry.level), entry.logger, entry.text);
    });
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, [](int) { stopRequested = 1; });
    }

    const WallClock clock;
    engine::Loop loop(clock);
    sandbox::SocketListener listener(options.port);
    // With port 0 the real port is known only once the listener exists. The server copies the
    // options and builds its url() from them, so this has to come first.
    options.port = listener.port();
    // The assets are looked for beside the executable, whatever the working directory is.
    options.assetsFolder = std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets");
    sandbox::Server server(options);
    // A state file that cannot be written ends the program here, before any request is served.
    server.save();
    listener.serve(server);

    fmt::print("listening on http://{}:{}\n", sandbox::ServerOptions::HOST, options.port);
    // Output to a pipe is buffered, so without this a program waiting for the address might not
    // see it.
    std::fflush(stdout);
    while (stopRequested == 0) {
        listener.poll(loop.timeToNextFrame());
        loop.update();
    }
}

}

int main(int argc, char** argv)
try {
    constexpr int HIGHEST_PORT = 65'535;
    // Each run gets a random seed unless --seed replaces it.
    sandbox::ServerOptions options{.seed = std::random_device()()};
    CLI::App commandLine("The web API and the push server for Reelhaven, on this machine only.");
    commandLine.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("{}\n", error.what()); });
    commandLine.add_option("--port", options.port, "The port to listen on; 0 picks a free one")
        ->check(CLI::Range(0, HIGHEST_PORT))
        ->capture_default_str();
    commandLine.add_option("--seed", options.seed, "Makes the luck the same on every run");
    commandLine.add_option("--state", options.stateFile, "The file in which accounts and balances are kept");
    // Returns from main() by itself after --help or a bad argument.
    CLI11_PARSE(commandLine, argc, argv);
    run(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "reelhaven-sandbox: {}\n", error.what());
    return 1;
}
