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
        audio.amplify(std::min(gainOf(LOUDNESS + sound.number("level", 0)), gainOf(CEILING) / audio.peak()));
        return audio;
    });
}

}
