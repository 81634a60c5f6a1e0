#include "tools/bake/sounds/Effects.hpp"

#include "tools/bake/source/Track.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace bake {

namespace {

/// A quick attack and a natural decay.
constexpr std::string_view STRUCK = "0:0, 2:1, 100%:0 cubicOut";

/// Calls `sample(radiansPerFrame)` for every frame, and shapes what it gives by the volume track.
template <typename Sample>
Audio synthesise(const Element& source, Sample sample)
{
    const double time = source.number("time");
    const Track pitch(source.get("pitch"), time);
    const Track volume(source.get("volume", STRUCK), time);
    Audio audio{std::vector<Audio::Frame>(framesIn(time))};
    for (size_t index = 0; index < audio.frames.size(); ++index) {
        const double now = millisecondsIn(index);
        const double hertz = std::clamp(pitch.at(now), 10.0, 16000.0);
        const auto value = static_cast<float>(sample(2 * std::numbers::pi * hertz / SAMPLE_RATE) * volume.at(now));
        audio.frames[index] = {value, value};
    }
    return audio;
}

class DelayLine {
public:
    explicit DelayLine(size_t length)
        : _samples(length)
    {
    }

    float oldest() const { return _samples[_position]; }

    void push(float sample)
    {
        _samples[_position] = sample;
        _position = (_position + 1) % _samples.size();
    }

private:
    std::vector<float> _samples;
    size_t _position = 0;
};

/// An echo that repeats, a little duller each time.
std::vector<float> echoes(const std::vector<float>& input, size_t delay, double decay)
{
    constexpr float DAMPING = 0.3F;
    const auto feedback = static_cast<float>(std::pow(0.001, millisecondsIn(delay) / decay));
    DelayLine line(delay);
    float dulled = 0;
    std::vector<float> output;
    for (const float sample : input) {
        output.push_back(line.oldest());
        dulled = std::lerp(line.oldest(), dulled, DAMPING);
        line.push(sample + dulled * feedback);
    }
    return output;
}

/// An all-pass filter, which smears separate echoes into a wash.
void diffuse(std::vector<float>& samples, size_t delay)
{
    constexpr float GAIN = 0.6F;
    DelayLine line(delay);
    for (float& sample : samples) {
        const float entering = sample + line.oldest() * GAIN;
        sample = line.oldest() - entering * GAIN;
        line.push(entering);
    }
}

}

Audio synthesiseTone(const Element& tone)
{
    double phase = 0;
    return synthesise(tone, [&](double step) { return std::sin(phase += step); });
}

Audio synthesiseNoise(const Element& noise)
{
    // The standard fixes this generator's numbers, so every machine makes the same noise.
    std::minstd_rand random(readLittleEndian(digest(noise.recipe()), 0));
    const double damping = 1 / std::max(noise.number("focus", 1), 0.1);
    double band = 0;
    double low = 0;
    return synthesise(noise, [&](double step) {
        // A state-variable filter in the trapezoidal form, which stays stable while its centre moves.
        const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        const double warp = std::tan(step / 2);
        const double passed = (band + warp * (white - low)) / (1 + warp * (warp + damping));
        low += 2 * warp * passed;
        band = 2 * passed - band;
        // A higher band is wider, and would otherwise be louder.
        return passed / std::sqrt(step);
    });
}

Audio reverberation(const Audio& dry, double decay)
{
    // Primes, so that the echoes never fall together. The right side's are longer, which widens the sound.
    constexpr size_t ECHO_DELAYS[] = {1123, 1193, 1277, 1361, 1427, 1493, 1559, 1619};
    constexpr size_t DIFFUSION_DELAYS[] = {557, 443, 347, 227};
    constexpr size_t SPREAD = 24;

    std::vector<float> input(dry.frames.size() + framesIn(decay));
    std::transform(dry.frames.begin(), dry.frames.end(), input.begin(),
                   [](const Audio::Frame& frame) { return frame[0] + frame[1]; });

    Audio wet{std::vector<Audio::Frame>(input.size())};
    for (const size_t side : {0, 1}) {
        std::vector<float> sum(input.size());
        for (const size_t delay : ECHO_DELAYS) {
            const std::vector<float> echo = echoes(input, delay + side * SPREAD, decay);
            std::transform(sum.begin(), sum.end(), echo.begin(), sum.begin(), std::plus());
        }
        for (const size_t delay : DIFFUSION_DELAYS) {
            diffuse(sum, delay + side * SPREAD);
        }
        for (size_t index = 0; index < sum.size(); ++index) {
            wet.frames[index][side] = sum[index];
        }
    }
    return wet;
}

}
