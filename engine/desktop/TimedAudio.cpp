/*
 * Times each play by a timer rather than by the device. play() takes the length from the wave
 * header, lets the subclass begin the noise and sets the timer that runs the voice out.
 * Voice::release() then tells the subclass whether the play ran out or was stopped.
 */
#include "engine/desktop/TimedAudio.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/desktop/Bytes.hpp"

#include <fmt/core.h>

namespace engine {
namespace {

constexpr Logger LOG("engine.Audio");

constexpr std::size_t WAVE_HEADER_LIMIT = 1024;
constexpr std::size_t FIRST_CHUNK_OFFSET = 12;
constexpr std::size_t CHUNK_HEAD_BYTES = 8;
constexpr std::size_t BYTE_RATE_OFFSET = CHUNK_HEAD_BYTES + 8;

Seconds lengthOfWave(std::string_view header)
{
    std::uint32_t bytesPerSecond = 0;
    for (std::size_t at = FIRST_CHUNK_OFFSET;;) {
        const std::size_t size = littleEndianAt(header, at + 4, 4);
        const std::string_view kind = header.substr(at, 4);
        if (kind == "fmt ") {
            bytesPerSecond = littleEndianAt(header, at + BYTE_RATE_OFFSET, 4);
        } else if (kind == "data" && bytesPerSecond > 0) {
            // For example, 88200 bytes at 44100 bytes per second last 2 seconds.
            return Seconds(static_cast<double>(size) / bytesPerSecond);
        }
        // Chunks are padded to even lengths: a size of 5 moves on by 8 + 5 + 1 = 14.
        at += CHUNK_HEAD_BYTES + size + size % 2;
    }
}

}

/// One play of a sound. Its timer keeps it alive.
class TimedAudio::Voice final : public Callback<> {
public:
    using Callback::Callback;

    void runOut()
    {
        // Set before cancel(), because release() passes it to onOver.
        _ending = Ending::RanOut;
        callOnce();
        cancel();
    }

    std::function<void(Ending)> onOver;
    Handle timer;

private:
    void release() override
    {
        if (onOver) {
            onOver(_ending);
        }
        Callback::release();
        // Cancels through a copy, since the timer's function holds this voice and dropping it may
        // destroy the member.
        Handle(timer).cancel();
    }

    Ending _ending = Ending::Stopped;
};

TimedAudio::TimedAudio(PackageFolder folder)
    : _folder(std::move(folder))
{
}

Handle TimedAudio::play(Lifetime& owner, const std::string& sound, Playback playback, std::function<void()> onEnd)
{
    const auto voice = std::make_shared<Voice>(owner, std::move(onEnd));
    if (!voice->active()) {
        return {};
    }
    playback.loops = std::max(playback.loops, 1);
    Seconds length{};
    // A failure is only logged and the timer still set, so the voice runs out anyway: at once if
    // the length is unknown, after the full length if begin() failed.
    try {
        length = lengthOf(sound) * playback.loops;
        voice->onOver = begin(sound, playback);
    } catch (const Error& error) {
        LOG.error(fmt::format("Cannot play the sound {}: {}", sound, error.message()));
    }
    voice->timer = after(_lifetime, length, [voice] { voice->runOut(); });
    return Handle(voice);
}

std::string TimedAudio::pathOf(const std::string& sound)
{
    return fmt::format("assets/sounds/{}.wav", sound);
}

Seconds TimedAudio::lengthOf(const std::string& sound)
{
    if (!_lengths.contains(sound)) {
        // A failed read throws before anything is stored, so the next play tries again.
        _lengths.emplace(sound, lengthOfWave(_folder.read(pathOf(sound), WAVE_HEADER_LIMIT)));
    }
    return _lengths.at(sound);
}

}
