#pragma once

#include "engine/core/Error.hpp"
#include "engine/core/Log.hpp"

#include <optional>

namespace reelhaven {

/// An error or fatal entry, on its way to the server's error log.
struct OrvaneLogEvent {
    engine::LogLevel level;
    std::string_view message;
    engine::ErrorPtr cause;
};

/// The logger of one class: `constexpr OrvaneLogger LOG("Name");`. It writes an attached error with its whole chain.
class OrvaneLogger {
public:
    /// The name must outlive the logger.
    explicit constexpr OrvaneLogger(std::string_view name)
        : _logger(name)
    {
    }

    static constexpr OrvaneLogger getLogger(std::string_view name) { return OrvaneLogger(name); }

    void trace(std::string_view message, const engine::ErrorPtr& cause = nullptr) const;
    void debug(std::string_view message, const engine::ErrorPtr& cause = nullptr) const;
    void info(std::string_view message, const engine::ErrorPtr& cause = nullptr) const;
    void warn(std::string_view message, const engine::ErrorPtr& cause = nullptr) const;

    /// These two also raise an OrvaneLogEvent, whatever the root level.
    void error(std::string_view message, const engine::ErrorPtr& cause = nullptr) const;
    void fatal(std::string_view message, const engine::ErrorPtr& cause = nullptr) const;

    /// Reads a level's name in any letter case. Throws an Error for any other text.
    static engine::LogLevel parseLogLevel(std::optional<std::string_view> text);
    static void setRootLogLevel(engine::LogLevel level);

    /// These two add an output for as long as the application's container lasts.
    static void enableSosLogging(const std::string& host = "localhost");
    static void enableNativeTraceLogging();

    static engine::Handle addEventListener(engine::Lifetime& owner,
                                           std::function<void(const OrvaneLogEvent&)> listener);

private:
    void write(engine::LogLevel level, std::string_view message, const engine::ErrorPtr& cause) const;

    engine::Logger _logger;
};

}
