#pragma once

#include "tools/bake/support/Bytes.hpp"

#include <array>
#include <vector>

namespace bake {

constexpr int SAMPLE_RATE = 44100;

size_t framesIn(double milliseconds);
double millisecondsIn(size_t frames);

/// Stereo sound, with full scale at 1.
struct Audio {
    using Frame = std::array<float, 2>;

    std::vector<Frame> frames;

    /// Mixes in `other` from frame `start` on, growing as needed. `pan` runs from -1 (left) to 1.
    void add(const Audio& other, size_t start, double gain, double pan = 0);
    void amplify(double gain);

    double peak() const;
    /// The root mean square of the loudest tenth of a second.
    double loudness() const;

    /// 16-bit PCM.
    Bytes toWav() const;
};

}
