#pragma once

#include "engine/core/Lifetime.hpp"

#include <functional>
#include <string>

namespace engine {

struct Playback {
    /// From 0 to 1.
    double volume = 1;

    /// How often the sound is played in all; 0 and 1 both mean once.
    int loops = 0;
};

/// Plays packaged sounds. A device without sound stays silent and is no error.
class Audio {
public:
    virtual ~Audio() = default;

    /// Plays the sound of that name on a channel of its own and calls back at its end. Cancelling the handle, or the
    /// owner's end, stops it without the call. An unknown sound is logged as an error and ends at once.
    virtual Handle play(Lifetime& owner, const std::string& sound, Playback playback, std::function<void()> onEnd) = 0;

    virtual void setGlobalVolume(double volume) = 0;
};

}
