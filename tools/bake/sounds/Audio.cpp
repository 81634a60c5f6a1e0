/*
 * Holds the arithmetic on stereo frames: converting between time and frames, mixing, measuring and
 * writing a WAV file. Samples are floats that may pass full scale while sounds are being mixed,
 * and the peak has to be brought back to 1 or less before `toWav`.
 */
#include "tools/bake/sounds/Audio.hpp"

#include "tools/bake/support/Error.hpp"

#include <algorithm>
#include <cmath>

namespace bake {

// Rounds to the nearest frame, so 1 ms gives 44 and converting back gives slightly less than 1 ms.
// The negated test refuses NaN as well as negative and overlong times.
size_t framesIn(double milliseconds)
{
    constexpr double LONGEST = 600'000;
    if (!(milliseconds >= 0 && milliseconds <= LONGEST)) {
        throw Error("the time {} ms is out of range", milliseconds);
    }
    return static_cast<size_t>(std::lround(milliseconds * SAMPLE_RATE / 1000));
}

double millisecondsIn(size_t frames)
{
    return static_cast<double>(frames) * 1000 / SAMPLE_RATE;
}

void Audio::add(const Audio& other, size_t start, double gain, double pan)
{
    // Panning only turns down the far side: 0.5 gives the left half the gain and the right all of
    // it, and 0 leaves both in full.
    const double gains[] = {gain * std::min(1.0, 1 - pan), gain * std::min(1.0, 1 + pan)};
    // Never shortens what is there. New frames are silent, so a gap before `start` is too.
    frames.resize(std::max(frames.size(), start + other.frames.size()));
    for (size_t index = 0; index < other.frames.size(); ++index) {
        for (const size_t side : {0, 1}) {
            frames[start + index][side] += static_cast<float>(other.frames[index][side] * gains[side]);
        }
    }
}

void Audio::amplify(double gain)
{
    for (Frame& frame : frames) {
        frame = {static_cast<float>(frame[0] * gain), static_cast<float>(frame[1] * gain)};
    }
}

double Audio::peak() const
{
    float highest = 0;
    for (const auto& [left, right] : frames) {
        highest = std::max({highest, std::abs(left), std::abs(right)});
    }
    return highest;
}

double Audio::loudness() const
{
    // A tenth of a second is 4410 frames. The sum slides along, taking in one frame and dropping
    // the one that leaves, so the cost does not grow with the window.
    constexpr size_t WINDOW = SAMPLE_RATE / 10;
    const auto power = [&](size_t index) {
        const double left = frames[index][0];
        const double right = frames[index][1];
        return (left * left + right * right) / 2;
    };
    double sum = 0;
    double highest = 0;
    for (size_t index = 0; index < frames.size(); ++index) {
        sum += power(index) - (index >= WINDOW ? power(index - WINDOW) : 0);
        highest = std::max(highest, sum);
    }
    // Divides by the whole window even when the sound is shorter, so a brief click counts as
    // quiet: 441 frames at full scale give 0.32, not 1. No frames give 0.
    return std::sqrt(highest / WINDOW);
}

Bytes Audio::toWav() const
{
    constexpr uint32_t FRAME_SIZE = 4;
    constexpr uint32_t FORMAT_SIZE = 16;
    // What follows the size field before the samples: 4 bytes of "WAVE", 8 + 16 of format chunk
    // and 8 of data chunk header.
    constexpr uint32_t HEADER_REST = 36;
    constexpr uint32_t PCM = 1;
    const auto dataSize = static_cast<uint32_t>(frames.size()) * FRAME_SIZE;

    Bytes bytes = "RIFF";
    appendLittleEndian(bytes, HEADER_REST + dataSize);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, FORMAT_SIZE);
    appendLittleEndian(bytes, PCM, 2);
    appendLittleEndian(bytes, std::tuple_size_v<Frame>, 2);
    appendLittleEndian(bytes, SAMPLE_RATE);
    appendLittleEndian(bytes, SAMPLE_RATE * FRAME_SIZE);
    appendLittleEndian(bytes, FRAME_SIZE, 2);
    appendLittleEndian(bytes, 16, 2);
    bytes += "data";
    appendLittleEndian(bytes, dataSize);
    for (const Frame& frame : frames) {
        for (const float sample : frame) {
            // The cast keeps the two's complement bits of a negative sample, whose low two bytes
            // are written: -0.5 becomes -16384, or C000 in hexadecimal.
            appendLittleEndian(bytes, static_cast<uint32_t>(std::lround(sample * INT16_MAX)), 2);
        }
    }
    return bytes;
}

}
