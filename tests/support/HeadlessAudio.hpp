#pragma once

#include "engine/desktop/TimedAudio.hpp"

#include <vector>

namespace testing_support {

/// Records what is played. Sounds last as long as their files do, and an unknown one is an error in the log.
class HeadlessAudio final : public engine::TimedAudio {
public:
    struct Play {
        std::string sound;
        engine::Playback playback;
        bool over = false;
    };

    using TimedAudio::TimedAudio;

    void setGlobalVolume(double volume) override { _globalVolume = volume; }
    double globalVolume() const { return _globalVolume; }

    /// Every play so far, in order.
    const std::vector<Play>& plays() const { return _plays; }

    /// The names of all sounds that were started, and of those that can be heard now.
    std::vector<std::string> played() const;
    std::vector<std::string> playing() const;

private:
    std::function<void(Ending)> begin(const std::string& sound, engine::Playback playback) override;

    std::vector<Play> _plays;
    double _globalVolume = 1;
};

}
