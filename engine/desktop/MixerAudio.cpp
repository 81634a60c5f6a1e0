/*
 * Each play gets a number and asks for its sound's samples, which a worker loads once and a map
 * then keeps as a promise. When they arrive, a free channel is tagged with the number and started.
 * The function that begin() returns cancels a play still waiting for its samples, and halts the
 * channel by that tag if the play was stopped. Without a device nothing is loaded or played.
 */
#include "engine/desktop/MixerAudio.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/desktop/Sdl.hpp"

#include <SDL_mixer.h>

namespace engine {
namespace {

constexpr Logger LOG("engine.Audio");

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_FRAMES = 1024;
constexpr int MAX_CHANNELS = 256;

// SDL_mixer counts volume from 0 to 128: 0.5 gives 64, and 1.5 gives 192, which is held to 128.
int mixerVolume(double volume)
{
    return clampToInt(roundHalfUp(volume * MIX_MAX_VOLUME), 0, MIX_MAX_VOLUME);
}

/// The channel is tagged with the play's number, since it may have gone to another play by the time this one stops.
void startChannel(Mix_Chunk* samples, Playback playback, int play)
{
    // Gives -1 when all channels are busy, and the play then stays silent.
    const int channel = Mix_GroupAvailable(-1);
    if (channel >= 0) {
        Mix_GroupChannel(channel, play);
        Mix_Volume(channel, mixerVolume(playback.volume));
        // The library counts repeats after the first run, so 1 loop is passed as 0.
        Mix_PlayChannel(channel, samples, playback.loops - 1);
    }
}

}

class MixerAudio::Device {
public:
    Device()
    {
        if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_FRAMES) != 0) {
            throw sdlError("Cannot open the sound device");
        }
        Mix_AllocateChannels(MAX_CHANNELS);
    }
    ~Device() { Mix_CloseAudio(); }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

private:
    // Set up before the constructor's body and torn down after the destructor's, so the subsystem
    // runs for as long as the mixer is open.
    SdlSubsystem _audio{SDL_INIT_AUDIO, "sound device"};
};

MixerAudio::MixerAudio(PackageFolder folder)
    : TimedAudio(std::move(folder))
{
    try {
        _device = std::make_unique<Device>();
    } catch (const Error& error) {
        LOG.info(error.message());
    }
}

// Stands here because the unique_ptr needs the whole Device to delete it.
MixerAudio::~MixerAudio() = default;

void MixerAudio::setGlobalVolume(double volume)
{
    if (_device) {
        Mix_MasterVolume(mixerVolume(volume));
    }
}

std::function<void(TimedAudio::Ending)> MixerAudio::begin(const std::string& sound, Playback playback)
{
    if (!_device) {
        return nullptr;
    }
    const int play = ++_lastPlay;
    const auto waiting = std::make_shared<ChildLifetime>(_lifetime);
    samplesOf(sound).then(*waiting, [=](const Samples& samples) { startChannel(samples.get(), playback, play); });

    // A sound that has run out by the loop's clock still has its last moments in the device's buffer.
    return [waiting, play](Ending ending) {
        waiting->end();
        if (ending == Ending::Stopped) {
            Mix_HaltGroup(play);
        }
    };
}

Promise<MixerAudio::Samples> MixerAudio::samplesOf(const std::string& sound)
{
    if (!_samples.contains(sound)) {
        const auto loaded = _worker.run<Samples>(_lifetime, [sound, file = folder().locate(pathOf(sound))] {
            Mix_Chunk* samples = Mix_LoadWAV(file.c_str());
            if (!samples) {
                throw sdlError("Cannot play the sound " + sound);
            }
            return Samples(samples, Mix_FreeChunk);
        });
        // The failed promise is kept too, so later plays of the sound neither load it again nor
        // log again.
        loaded.fail(_lifetime, [](const ErrorPtr& error) { LOG.error(error->message()); });
        _samples.emplace(sound, loaded);
    }
    return _samples.at(sound);
}

}
