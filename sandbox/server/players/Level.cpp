#include "sandbox/server/players/Level.hpp"

namespace sandbox {
namespace {

/// Each level is this much longer than the one before.
constexpr double STEP = 2000;
constexpr int HIGHEST_LEVEL = 999;

}

Level Level::of(double experience)
{
    int number = 1;
    while (number < HIGHEST_LEVEL && experience >= experienceFor(number + 1)) {
        ++number;
    }
    return {number, experience - experienceFor(number), STEP * number};
}

double Level::experienceFor(int number)
{
    return STEP * number * (number - 1) / 2;
}

}
