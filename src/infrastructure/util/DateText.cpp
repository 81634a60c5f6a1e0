/*
 * Formats an instant given in milliseconds, dropping the fraction of a second.
 */
#include "infrastructure/util/DateText.hpp"

#include <fmt/chrono.h>

#include <cmath>

namespace reelhaven {

std::string dateText(double epochMillis)
{
    constexpr double LATEST_INSTANT = 8.64e15;
    // NaN needs its own test, since comparing it with the limit gives false.
    if (std::isnan(epochMillis) || std::abs(epochMillis) > LATEST_INSTANT) {
        return "Invalid Date";
    }
    return fmt::format("{:%Y-%m-%d %H:%M:%S} UTC", fmt::gmtime(static_cast<std::time_t>(epochMillis / 1000)));
}

}
