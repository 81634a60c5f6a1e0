/*
 * Connects the log to standard error and to a viewer over the network, each through an appender
 * that shares ownership of its output.
 */
#include "engine/desktop/DesktopLogOutputs.hpp"

#include "engine/desktop/LogViewerConnection.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {
namespace {

spdlog::level::level_enum consoleLevel(LogLevel level)
{
    using namespace spdlog::level;
    // Must keep the order of LogLevel, whose value is the index: 2 gives info, and a value past
    // the end throws.
    constexpr std::array LEVELS{trace, debug, info, warn, err, critical, off};
    return LEVELS.at(static_cast<std::size_t>(level));
}

}

void DesktopLogOutputs::enableConsole(Lifetime& owner)
{
    const auto console = std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    // A logger starts at info, which would swallow trace and debug entries.
    console->set_level(spdlog::level::trace);
    console->set_pattern("%H:%M:%S.%e %^%v%$");

    // A repeated call replaces the appender, so that no entry is written twice.
    _console.cancel();
    _console = Log::addAppender(owner, [console](const LogEntry& entry) {
        console->log(consoleLevel(entry.level), "{:5} {}: {}", nameOf(entry.level), entry.logger, entry.text);
    });
}

void DesktopLogOutputs::enableViewer(Lifetime& owner, const std::string& host)
{
    const auto connection = std::make_shared<LogViewerConnection>(host, VIEWER_PORT);
    _viewer.cancel();
    _viewer = Log::addAppender(owner, [connection](const LogEntry& entry) {
        connection->send(fmt::format("{} {}: {}\n", nameOf(entry.level), entry.logger, entry.text));
    });
}

}
