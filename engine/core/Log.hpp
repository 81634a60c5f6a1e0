#pragma once

#include "engine/core/Lifetime.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Trace, Debug, Info, Warn, Error, Fatal, Off };

/// The level in capitals, such as "WARN".
std::string_view nameOf(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string_view logger;
    std::string_view text;
};

/// The process's log: one root level, and the appenders that write entries somewhere.
class Log {
public:
    using Appender = std::function<void(const LogEntry&)>;

    static LogLevel rootLevel();
    static void setRootLevel(LogLevel level);

    /// Receives the entries at or above the root level.
    static Handle addAppender(Lifetime& owner, Appender appender);

    /// Receives every entry, whatever the root level.
    static Handle addObserver(Lifetime& owner, Appender observer);

    static void write(const LogEntry& entry) noexcept;
};

/// Writes to the log under one name, which must outlive it.
class Logger {
public:
    explicit constexpr Logger(std::string_view name)
        : _name(name)
    {
    }

    void write(LogLevel level, std::string_view text) const { Log::write({level, _name, text}); }
    void debug(std::string_view text) const { write(LogLevel::Debug, text); }
    void info(std::string_view text) const { write(LogLevel::Info, text); }
    void warn(std::string_view text) const { write(LogLevel::Warn, text); }
    void error(std::string_view text) const { write(LogLevel::Error, text); }

private:
    std::string_view _name;
};

}
