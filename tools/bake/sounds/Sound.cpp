#include "tools/bake/sounds/Sound.hpp"

#include "tools/bake/sounds/Effects.hpp"
#include "tools/bake/support/Error.hpp"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

/// In decibels below full scale.
constexpr double LOUDNESS = -14;
constexpr double CEILING = -1;
/// In decibels below the sound's own peak.
constexpr double SILENCE = -48;
/// How far the limiter may take a peak down, in decibels, and how quickly it closes before a peak and opens after it,
/// in milliseconds.
constexpr double DEEPEST_LIMITING = 9;
constexpr double LIMITER_ATTACK = 1.5;
constexpr double LIMITER_RELEASE = 25;

const std::string PLACEMENT = "at gain pan ";

double gainOf(double decibels)
{
    return std::pow(10, decibels / 20);
}

/// Every voice is brought to the same loudness first, so `gain` means the same whatever the instrument.
Audio levelled(Audio audio)
{
    const double loudness = audio.loudness();
    if (!(loudness > 1e-6)) {
        throw Error("it is silent");
    }
    audio.amplify(1 / loudness);
    return audio;
}

Audio mix(const Element& parent, Orchestra& orchestra);

Audio voice(const Element& element, Orchestra& orchestra)
{
    if (element.tag == "g") {
        element.allowOnly(PLACEMENT);
        return mix(element, orchestra);
    }
    if (element.tag == "tone") {
        element.allowOnly(PLACEMENT + "time pitch volume");
        return levelled(synthesiseTone(element));
    }
    if (element.tag == "noise") {
        element.allowOnly(PLACEMENT + "time pitch volume focus");
        return levelled(synthesiseNoise(element));
    }
    element.expectTag("part");
    element.allowOnly(PLACEMENT + "instrument step hold swing transpose repeat");
    return levelled(orchestra.play(readScore(element)));
}

Audio mix(const Element& parent, Orchestra& orchestra)
{
    Audio audio;
    for (const Element& child : parent.children) {
        within(child.origin, [&] {
            audio.add(voice(child, orchestra), framesIn(child.number("at", 0)), child.number("gain", 1),
                      child.number("pan", 0));
        });
    }
    return audio;
}

/// What rings on past the end is heard over the start, just as it would be if the sound were played again and again.
void wrapAround(Audio& audio, size_t length)
{
    for (size_t index = length; index < audio.frames.size(); ++index) {
        for (const size_t side : {0, 1}) {
            audio.frames[index % length][side] += audio.frames[index][side];
        }
    }
    audio.frames.resize(length);
}

/// Turns down the moments that stand above `ceiling`, so that the click of a stick or the ping of a coin does not keep
/// the whole sound quiet. The gain falls steadily over the attack before a peak and recovers over the release after it.
/// It takes a peak down by `DEEPEST_LIMITING` at most, and leaves what remains above to the caller. A loop's gain runs
/// on over its end into its start.
void limit(Audio& audio, double ceiling, bool isLoop)
{
    const size_t count = audio.frames.size();
    const double deepest = gainOf(-DEEPEST_LIMITING);
    std::vector<double> gains(count);
    for (size_t index = 0; index < count; ++index) {
        const auto& [left, right] = audio.frames[index];
        const double level = std::max(std::abs(left), std::abs(right));
        gains[index] = level > ceiling ? std::max(ceiling / level, deepest) : 1.0;
    }

    // Twice round a loop, so that its end and its start agree. Every pass only ever lowers a gain.
    const size_t steps = isLoop ? 2 * count : count;
    const double attackStep = (1 - deepest) / static_cast<double>(std::max<size_t>(framesIn(LIMITER_ATTACK), 1));
    for (size_t step = 1; step < steps; ++step) {
        const size_t index = (2 * count - 1 - step) % count;
        gains[index] = std::min(gains[index], gains[(index + 1) % count] + attackStep);
    }
    const double opening = 1 - std::exp(-1 / static_cast<double>(framesIn(LIMITER_RELEASE)));
    for (size_t step = 1; step < steps; ++step) {
        const size_t index = step % count;
        const double earlier = gains[(index + count - 1) % count];
        gains[index] = std::min(gains[index], earlier + (1 - earlier) * opening);
    }

    for (size_t index = 0; index < count; ++index) {
        for (float& sample : audio.frames[index]) {
            sample = static_cast<float>(sample * gains[index]);
        }
    }
}

void trim(Audio& audio, size_t longest)
{
    const double threshold = audio.peak() * gainOf(SILENCE);
    const auto isHeard = [&](const Audio::Frame& frame) {
        return std::max(std::abs(frame[0]), std::abs(frame[1])) > threshold;
    };
    auto& frames = audio.frames;
    frames.erase(std::find_if(frames.rbegin(), frames.rend(), isHeard).base(), frames.end());
    frames.erase(frames.begin(), std::find_if(frames.begin(), frames.end(), isHeard));
    frames.resize(std::min(frames.size(), longest));

    const size_t fade = std::min(frames.size() / 4, framesIn(400));
    for (size_t left = 0; left < fade; ++left) {
        for (float& sample : frames[frames.size() - 1 - left]) {
            sample *= static_cast<float>(left) / static_cast<float>(fade);
        }
    }
}

}

Audio renderSound(const Element& sound, Orchestra& orchestra)
{
    return within(sound.place(), [&] {
        sound.allowOnly("name length loop room echo level");
        const size_t length = framesIn(sound.number("length"));
        if (length == 0) {
            throw Error("it has no length");
        }

        Audio audio = levelled(mix(sound, orchestra));
        if (const double echo = sound.number("echo", 0.2); echo > 0) {
            audio.add(levelled(reverberation(audio, sound.number("room", 1000))), 0, echo);
        }
        if (sound.flag("loop")) {
            wrapAround(audio, length);
        } else {
            trim(audio, length);
        }
        audio = levelled(std::move(audio));
        const double wanted = gainOf(LOUDNESS + sound.number("level", 0));
        // Limiting takes a little off the loudness, so a trial finds how much more to give.
        Audio trial = audio;
        trial.amplify(wanted);
        limit(trial, gainOf(CEILING), sound.flag("loop"));
        audio.amplify(wanted * wanted / trial.loudness());
        limit(audio, gainOf(CEILING), sound.flag("loop"));
        audio.amplify(std::min(1.0, gainOf(CEILING) / audio.peak()));
        return audio;
    });
}

}
