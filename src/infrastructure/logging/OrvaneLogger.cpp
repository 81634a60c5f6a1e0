#include "infrastructure/logging/OrvaneLogger.hpp"

#include "engine/container/Container.hpp"
#include "engine/core/Signal.hpp"
#include "engine/core/Text.hpp"
#include "engine/runtime/LogOutputs.hpp"
#include "infrastructure/logging/OrvaneErrorFormatter.hpp"

#include <fmt/core.h>

namespace reelhaven {

using engine::ErrorPtr;
using engine::LogLevel;

namespace {

engine::Signal<const OrvaneLogEvent&>& remoteLogEvents()
{
    static engine::Signal<const OrvaneLogEvent&> events;
    return events;
}

}

void OrvaneLogger::trace(std::string_view message, const ErrorPtr& cause) const
{
    write(LogLevel::Trace, message, cause);
}

void OrvaneLogger::debug(std::string_view message, const ErrorPtr& cause) const
{
    write(LogLevel::Debug, message, cause);
}

void OrvaneLogger::info(std::string_view message, const ErrorPtr& cause) const
{
    write(LogLevel::Info, message, cause);
}

void OrvaneLogger::warn(std::string_view message, const ErrorPtr& cause) const
{
    write(LogLevel::Warn, message, cause);
}

void OrvaneLogger::error(std::string_view message, const ErrorPtr& cause) const
{
    write(LogLevel::Error, message, cause);
}

void OrvaneLogger::fatal(std::string_view message, const ErrorPtr& cause) const
{
    write(LogLevel::Fatal, message, cause);
}

LogLevel OrvaneLogger::parseLogLevel(std::optional<std::string_view> text)
{
    if (!text) {
        throw engine::Error("LogLevel cannot be null");
    }
    const std::string wanted = engine::toUpperCase(*text);
    using enum LogLevel;
    for (const LogLevel level : {Trace, Debug, Info, Warn, Error, Fatal, Off}) {
        if (engine::nameOf(level) == wanted) {
            return level;
        }
    }
    throw engine::Error(fmt::format("Unsupported log level: {}", *text));
}

void OrvaneLogger::setRootLogLevel(LogLevel level)
{
    engine::Log::setRootLevel(level);
}

void OrvaneLogger::enableSosLogging(const std::string& host)
{
    engine::Container& container = engine::Container::current();
    container.get<engine::LogOutputs>().enableViewer(container.lifetime(), host);
}

void OrvaneLogger::enableNativeTraceLogging()
{
    engine::Container& container = engine::Container::current();
    container.get<engine::LogOutputs>().enableConsole(container.lifetime());
}

engine::Handle OrvaneLogger::addEventListener(engine::Lifetime& owner,
                                              std::function<void(const OrvaneLogEvent&)> listener)
{
    return remoteLogEvents().connect(owner, std::move(listener));
}

void OrvaneLogger::write(LogLevel level, std::string_view message, const ErrorPtr& cause) const
{
    if (cause) {
        _logger.write(level, fmt::format("{}: {}{}", message, OrvaneErrorFormatter::formatErrorMessageWithCode(*cause),
                                         OrvaneErrorFormatter::formatCause(*cause)));
    } else {
        _logger.write(level, message);
    }
    if (level >= LogLevel::Error) {
        remoteLogEvents().emit({level, message, cause});
    }
}

}
