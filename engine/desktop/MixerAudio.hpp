#pragma once

#include "engine/desktop/TimedAudio.hpp"
#include "engine/desktop/Worker.hpp"

struct Mix_Chunk;

namespace engine {

/// Sound by SDL_mixer. A sound is read on another thread when it is first played, and then kept.
class MixerAudio final : public TimedAudio {
public:
    explicit MixerAudio(PackageFolder folder);
    ~MixerAudio() override;

    void setGlobalVolume(double volume) override;

private:
    class Device;
    using Samples = std::shared_ptr<Mix_Chunk>;

    std::function<void(Ending)> begin(const std::string& sound, Playback playback) override;
    Promise<Samples> samplesOf(const std::string& sound);

    /// Null where there is none.
    std::unique_ptr<Device> _device;
    std::map<std::string, Promise<Samples>> _samples;
    int _lastPlay = 0;
    Worker _worker;
    Lifetime _lifetime;
};

}
