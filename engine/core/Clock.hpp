#pragma once

#include <chrono>

namespace engine {

/// A span of time. The standard literals convert to it: 6s, 0.3s, 250ms.
using Seconds = std::chrono::duration<double>;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Where time comes from.
class Clock {
public:
    virtual ~Clock() = default;

    /// Time since some fixed moment. It never runs backwards.
    virtual Seconds monotonic() const = 0;

    /// Whole milliseconds since 1970, by the device's calendar.
    virtual double epochMillis() const = 0;
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    /// Noon UTC on 1 January 2030.
    static constexpr double DEFAULT_START = 1'893'499'200'000;

    explicit ManualClock(double startEpochMillis = DEFAULT_START);

    Seconds monotonic() const override { return _elapsed; }
    double epochMillis() const override;

    void advance(Seconds time) { _elapsed += time; }

private:
    double _startEpochMillis;
    Seconds _elapsed{};
};

}

// Durations are written as literals throughout the project.
using namespace std::chrono_literals;
