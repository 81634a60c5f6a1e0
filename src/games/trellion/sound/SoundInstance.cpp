/*
 * Plays one clip on one channel and keeps itself on a shared list meanwhile. Starting over,
 * stopping and reaching the end all go through stopSound, which releases the channel and the list
 * entry together.
 */
#include "games/trellion/sound/SoundInstance.hpp"

#include "engine/runtime/Audio.hpp"

#include <algorithm>

namespace reelhaven {

SoundInstance::SoundInstance(std::string key, std::string clip, engine::Audio& audio, List& nowPlaying)
    : _key(std::move(key))
    , _clip(std::move(clip))
    , _audio(audio)
    , _nowPlaying(nowPlaying)
{
}

void SoundInstance::play(int loops, double volume)
{
    // Without this, a replay would put the instance on the list twice.
    stopSound();
    _nowPlaying.push_back(this);
    _channel = _audio.play(lifetime(), _clip, {.volume = volume, .loops = loops}, [this] { stopSound(); });
}

void SoundInstance::stopSound()
{
    _channel.cancel();
    removeSelfFromVector(_nowPlaying);
}

void SoundInstance::removeSelfFromVector(List& instances) const
{
    // Stopping a sound that is not playing finds no entry and changes nothing.
    if (const auto found = std::ranges::find(instances, this); found != instances.end()) {
        instances.erase(found);
    }
}

std::string SoundInstance::toString() const
{
    return "[SoundInstance name=" + _key + " playing=" + (_channel.active() ? "true]" : "false]");
}

}
