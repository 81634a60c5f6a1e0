/*
 * Registers a log observer under owner that turns an entry of Error level or higher into a
 * failure.
 */
#include "fuzz/support/ManualLoop.hpp"

#include "engine/core/Log.hpp"
#include "fuzz/support/Fuzzing.hpp"

namespace fuzzing {

ManualLoop::ManualLoop()
{
    engine::Log::addObserver(owner, [](const engine::LogEntry& entry) {
        if (entry.level >= engine::LogLevel::Error) {
            fail(std::string(entry.logger) + ": " + std::string(entry.text));
        }
    });
}

}
