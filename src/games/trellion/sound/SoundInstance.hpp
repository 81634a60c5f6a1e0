#pragma once

#include "engine/core/Lifetime.hpp"

#include <string>
#include <vector>

namespace engine {
class Audio;
}

namespace reelhaven {

/// One registered sound. It plays on at most one channel, so playing it again starts it over.
class SoundInstance final : public engine::Owner {
public:
    using List = std::vector<const SoundInstance*>;

    /// The instance is on the list for as long as it plays.
    SoundInstance(std::string key, std::string clip, engine::Audio& audio, List& nowPlaying);

    void play(int loops = 0, double volume = 1);
    void stopSound();
    void removeSelfFromVector(List& instances) const;
    std::string toString() const;

private:
    std::string _key;
    std::string _clip;
    engine::Audio& _audio;
    List& _nowPlaying;
    engine::Handle _channel;
};

}
