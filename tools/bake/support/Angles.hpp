/*
 * Converts angles between degrees and radians, also in constant expressions.
 */
#pragma once

#include <numbers>

namespace bake {

constexpr double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

constexpr double degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

}
