#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

/// A small generator that gives the same numbers for the same seed on every platform. It is not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed);

    std::uint64_t nextBits();

    /// From 0 up to, but not including, 1.
    double next();

    /// From 0 to count - 1; 0 when count is 0.
    std::size_t below(std::size_t count);

    double between(double lowest, double highest);
    bool chance(double probability) { return next() < probability; }

private:
    std::uint64_t _state;
};

}
