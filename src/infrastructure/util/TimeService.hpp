/*
 * Reads the device clock, as plain milliseconds or as a date.
 */
#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Loop.hpp"

namespace reelhaven {

/// The device's calendar time.
class TimeService final : public engine::Service {
public:
    using Date = std::chrono::sys_time<engine::Milliseconds>;

    // For example, 86400000 ms becomes 2 January 1970, 00:00 UTC.
    Date currentDate() const { return Date(engine::Milliseconds(currentTime())); }

    /// Milliseconds since 1970.
    double currentTime() const { return engine::epochMillis(); }
};

}
