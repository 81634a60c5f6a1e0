/*
 * Reads the steady clock for measuring spans and the system clock for timestamps.
 */
#pragma once

#include "engine/core/Clock.hpp"

namespace engine {

/// The machine's own time.
class SystemClock final : public Clock {
public:
    Seconds monotonic() const override { return std::chrono::steady_clock::now().time_since_epoch(); }

    double epochMillis() const override
    {
        // Floors to whole milliseconds, so 5.9 ms gives 5.
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return Milliseconds(std::chrono::floor<std::chrono::milliseconds>(sinceEpoch)).count();
    }
};

}
