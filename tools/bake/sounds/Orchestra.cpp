/*
 * Renders a score to audio with FluidSynth. The notes become a sorted list of starts and ends, and
 * a fresh `Player` renders up to each event before sending it, then lets the last notes ring out.
 * Before that, `keepInstrument` makes sure that an idle player holds the same instrument. Only
 * that step is locked, so several threads can render at once, each with its own synthesiser.
 */
#include "tools/bake/sounds/Orchestra.hpp"

#include "tools/bake/support/Error.hpp"
#include "tools/bake/support/Handle.hpp"

#include <fluidsynth.h>

#include <algorithm>

namespace bake {

namespace {

constexpr int CHANNEL = 0;
// In milliseconds, like the step below. A voice that has not died by then is cut off.
constexpr double LONGEST_RELEASE = 4000;
constexpr double RELEASE_STEP = 50;

struct Event {
    // The comparison below goes through the members in the order they are declared, so this must
    // stay first and the velocity before the key.
    size_t frame;
    /// Zero ends the note, so at one moment ends sort before starts.
    int velocity;
    int key;

    auto operator<=>(const Event&) const = default;
};

}

/// A synthesiser with one instrument. Each score gets a new one, so that none depends on what was played before.
class Orchestra::Player {
public:
    Player(const Path& soundFont, const Score& score)
        : _settings(new_fluid_settings())
    {
        // The settings come before the synthesiser because it reads them when it is made.
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", SAMPLE_RATE);
        fluid_settings_setint(_settings.get(), "synth.reverb.active", 0);
        fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        // Loads just the samples of the selected instrument rather than the whole SoundFont.
        fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
        _synth.reset(new_fluid_synth(_settings.get()));
        const int font = fluid_synth_sfload(_synth.get(), soundFont.c_str(), 0);
        if (font == FLUID_FAILED ||
            fluid_synth_program_select(_synth.get(), CHANNEL, font, score.bank, score.program) == FLUID_FAILED) {
            throw Error("cannot load the instrument from {}", soundFont.string());
        }
    }

    // Good for one call, as it gives its audio away at the end. Without events no voice sounds,
    // and the result is empty.
    Audio play(const std::vector<Event>& events)
    {
        for (const Event& event : events) {
            renderUntil(event.frame);
            // A velocity of 0 makes FluidSynth release the key, so ends need no call of their own.
            fluid_synth_noteon(_synth.get(), CHANNEL, event.key, event.velocity);
        }
        const size_t latestEnd = _audio.frames.size() + framesIn(LONGEST_RELEASE);
        // Goes on in short steps, looking after each whether a voice still sounds, so the tail is
        // at most about one step too long.
        while (fluid_synth_get_active_voice_count(_synth.get()) > 0 && _audio.frames.size() < latestEnd) {
            renderUntil(_audio.frames.size() + framesIn(RELEASE_STEP));
        }
        return std::move(_audio);
    }

private:
    void renderUntil(size_t frame)
    {
        const size_t start = _audio.frames.size();
        // Events at the same frame, as in a chord, render nothing between them.
        if (frame > start) {
            _audio.frames.resize(frame);
            float* samples = _audio.frames[start].data();
            // Both sides go into one buffer: left from offset 0 and right from offset 1, each
            // moving on by 2, which matches the layout of the frames.
            fluid_synth_write_float(_synth.get(), static_cast<int>(frame - start), samples, 0, 2, samples, 1, 2);
        }
    }

    // Declared before the synthesiser so that it is destroyed after it, as the synthesiser uses it
    // to the end.
    Handle<fluid_settings_t, delete_fluid_settings> _settings;
    Handle<fluid_synth_t, delete_fluid_synth> _synth;
    Audio _audio;
};

Orchestra::Orchestra(Path soundFont)
    : _soundFont(std::move(soundFont))
{
}

// Defined here because destroying the keepers needs the complete `Player`, which the header only
// declares.
Orchestra::~Orchestra() = default;

Audio Orchestra::play(const Score& score)
{
    std::vector<Event> events;
    for (const Note& note : score.notes) {
        events.push_back({framesIn(note.start), note.velocity, note.key});
        events.push_back({framesIn(note.end), 0, note.key});
    }
    // When a key is struck again just as it ends, the end must go first, or it would silence the
    // new note.
    std::sort(events.begin(), events.end());

    keepInstrument(score);
    return Player(_soundFont, score).play(events);
}

void Orchestra::keepInstrument(const Score& score)
{
    // The lock also covers the very first synthesiser, which sets up FluidSynth's tables without one of its own.
    const std::lock_guard lock(_mutex);
    // If making the player throws, the entry stays empty and the next call tries again.
    std::unique_ptr<Player>& keeper = _keepers[{score.bank, score.program}];
    if (!keeper) {
        keeper = std::make_unique<Player>(_soundFont, score);
    }
}

}
