/*
 * Starts the game from its command line and its XML configuration. The configuration is read and
 * its platform checked before any desktop is set up, so a bad file ends in a message on the
 * terminal. play() then builds the desktop, the device on the desktop's storage, and the
 * application on both, and runs until the desktop's loop returns. Exceptions end in main(), which
 * prints them and gives a failing status.
 */
#include "Application.hpp"
#include "app/CommandLine.hpp"
#include "engine/core/Random.hpp"
#include "infrastructure/model/Enums.hpp"
#include "sandbox/device/Device.hpp"

#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

namespace {

constexpr const char* APPLICATION_ID = "com.orvane.reelhaven";

engine::XmlElement readConfiguration(const std::string& path)
{
    std::ostringstream document;
    // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file is
    // refused here just like a missing one.
    if (!(document << std::ifstream(path).rdbuf())) {
        throw engine::Error("Cannot read the configuration " + path);
    }
    try {
        engine::XmlElement configuration = engine::XmlElement::parse(document.str());
        // The client would only log this failure, and leave the player before its loader picture for good.
        reelhaven::valueOf<reelhaven::PlatformEnum>(configuration.textAt("variables/platform"));
        return configuration;
    } catch (const engine::Error& error) {
        // Errors from parsing and from the platform check do not name the file, so its path is put
        // in front.
        throw engine::Error(path + ": " + error.message());
    }
}

/// The device's id is a password, so it must not follow from the numbers that the game itself gives away.
engine::Random identitySource()
{
    std::random_device entropy;
    // The distribution draws from the entropy as often as it needs to fill all 64 bits of the
    // seed.
    return engine::Random(std::uniform_int_distribution<std::uint64_t>()(entropy));
}

void play(const reelhaven::CommandLine& options)
{
    const engine::XmlElement configuration = readConfiguration(options.configurationFile);
    engine::DesktopRuntime desktop({
        .title = "Reelhaven",
        .applicationId = APPLICATION_ID,
        .versionNumber = configuration.textAt("variables/version"),
        .dataDirectory = options.dataDirectory,
        .windowSize = options.windowSize,
    });
    engine::Random identity = identitySource();
    sandbox::Device device(configuration.textAt("variables/platform"), desktop.storage(), identity);
    // The application is declared last, so it is destroyed before the device and the desktop that
    // it was given.
    const reelhaven::Application application(desktop.with(device), configuration);
    desktop.run();
}

}

int main(int count, char** arguments)
{
    try {
        const auto parsed = reelhaven::CommandLine::parse(count, arguments);
        if (const int* status = std::get_if<int>(&parsed)) {
            return *status;
        }
        play(std::get<reelhaven::CommandLine>(parsed));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
