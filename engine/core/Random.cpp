/*
 * Steps a 64-bit state by a fixed odd amount, scrambles it, and derives fractions, indices and
 * spans from the bits.
 */
#include "engine/core/Random.hpp"

namespace engine {

Random::Random(std::uint64_t seed)
    : _state(seed)
{
}

std::uint64_t Random::nextBits()
{
    // SplitMix64.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

double Random::next()
{
    // 53 bits are what a double holds exactly, so nothing is rounded up to 1.
    return static_cast<double>(nextBits() >> 11) * 0x1p-53;
}

std::size_t Random::below(std::size_t count)
{
    return count == 0 ? 0 : nextBits() % count;
}

double Random::between(double lowest, double highest)
{
    return lowest + (highest - lowest) * next();
}

}
