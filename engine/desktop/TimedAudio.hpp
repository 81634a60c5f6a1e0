#pragma once

#include "engine/core/Clock.hpp"
#include "engine/desktop/PackageFolder.hpp"
#include "engine/runtime/Audio.hpp"

#include <map>

namespace engine {

/// Finds the packaged sounds and ends each play by the loop's clock, so that the game behaves the same with and
/// without a sound device. Subclasses make the noise.
class TimedAudio : public Audio {
public:
    explicit TimedAudio(PackageFolder folder);

    Handle play(Lifetime& owner, const std::string& sound, Playback playback, std::function<void()> onEnd) final;

protected:
    enum class Ending { RanOut, Stopped };

    /// Starts a sound that is known to exist. What it returns is called once, when the play is over.
    virtual std::function<void(Ending)> begin(const std::string& sound, Playback playback) = 0;

    const PackageFolder& folder() const { return _folder; }
    static std::string pathOf(const std::string& sound);

private:
    class Voice;

    Seconds lengthOf(const std::string& sound);

    PackageFolder _folder;
    std::map<std::string, Seconds> _lengths;
    Lifetime _lifetime;
};

}
