/*
 * Tells calendar time as the start plus the time advanced, rounded to whole milliseconds.
 */
#include "engine/core/Clock.hpp"

#include <cmath>

namespace engine {

ManualClock::ManualClock(double startEpochMillis)
    : _startEpochMillis(startEpochMillis)
{
}

double ManualClock::epochMillis() const
{
    return _startEpochMillis + std::round(Milliseconds(_elapsed).count());
}

}
