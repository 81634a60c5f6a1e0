#pragma once

#include <numbers>
#include <string>

namespace reelhaven::MathsUtils {

constexpr double degreesToRadians(double degrees)
{
    return degrees * (std::numbers::pi / 180);
}

constexpr double radiansToDegrees(double radians)
{
    return radians * (180 / std::numbers::pi);
}

/// 1, -1, or 0 for zero and NaN.
constexpr int Sgn(double number)
{
    return static_cast<int>(number > 0) - static_cast<int>(number < 0);
}

/// Unlike the standard one it allows crossed bounds, and tests the lower one first.
constexpr double clamp(double value, double min, double max)
{
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

/// Stays between a and b.
constexpr double lerp(double a, double b, double t)
{
    if (t >= 1) {
        return b;
    }
    return t <= 0 ? a : a + t * (b - a);
}

/// Groups the whole part in threes. NaN gives the empty text.
std::string addCommas(double number);

/// Floors to that many decimals and pads with zeros; with none it rounds.
std::string formatDecimals(double number, int places);

/// A short form such as 1.5K, 123K or 1.23M.
std::string simplifyLargeNumber(double number);

}
