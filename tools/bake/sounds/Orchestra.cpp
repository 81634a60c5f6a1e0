#include "tools/bake/sounds/Orchestra.hpp"

#include "tools/bake/support/Error.hpp"

#include <algorithm>
#include <mutex>

namespace bake {

namespace {

constexpr int CHANNEL = 0;
constexpr double LONGEST_RELEASE = 4000;
constexpr double RELEASE_STEP = 50;

struct Event {
    size_t frame;
    /// Zero ends the note, so at one moment ends sort before starts.
    int velocity;
    int key;

    auto operator<=>(const Event&) const = default;
};

}

Orchestra::Orchestra(const Path& soundFont)
{
    // FluidSynth sets up its tables and its file loaders without a lock.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);

    _settings.reset(new_fluid_settings());
    fluid_settings_setnum(_settings.get(), "synth.sample-rate", SAMPLE_RATE);
    fluid_settings_setint(_settings.get(), "synth.reverb.active", 0);
    fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
    // Unpacking all the samples takes seconds, and a sound needs only a few.
    fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
    _synth.reset(new_fluid_synth(_settings.get()));
    _font = fluid_synth_sfload(_synth.get(), soundFont.c_str(), 0);
    if (_font == FLUID_FAILED) {
        throw Error("cannot load {}", soundFont.string());
    }
}

Audio Orchestra::play(const Score& score)
{
    if (fluid_synth_program_select(_synth.get(), CHANNEL, _font, score.bank, score.program) == FLUID_FAILED) {
        throw Error("the SoundFont lacks the instrument");
    }

    std::vector<Event> events;
    for (const Note& note : score.notes) {
        events.push_back({framesIn(note.start), note.velocity, note.key});
        events.push_back({framesIn(note.end), 0, note.key});
    }
    std::sort(events.begin(), events.end());

    Audio audio;
    for (const Event& event : events) {
        renderUntil(event.frame, audio);
        fluid_synth_noteon(_synth.get(), CHANNEL, event.key, event.velocity);
    }
    const size_t latestEnd = audio.frames.size() + framesIn(LONGEST_RELEASE);
    while (fluid_synth_get_active_voice_count(_synth.get()) > 0 && audio.frames.size() < latestEnd) {
        renderUntil(audio.frames.size() + framesIn(RELEASE_STEP), audio);
    }
    fluid_synth_all_sounds_off(_synth.get(), CHANNEL);
    return audio;
}

void Orchestra::renderUntil(size_t frame, Audio& audio)
{
    const size_t start = audio.frames.size();
    if (frame > start) {
        audio.frames.resize(frame);
        float* samples = audio.frames[start].data();
        fluid_synth_write_float(_synth.get(), static_cast<int>(frame - start), samples, 0, 2, samples, 1, 2);
    }
}

}
