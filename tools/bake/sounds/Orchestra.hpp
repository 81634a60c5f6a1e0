#pragma once

#include "tools/bake/sounds/Audio.hpp"
#include "tools/bake/sounds/Score.hpp"
#include "tools/bake/support/Files.hpp"

#include <memory>
#include <mutex>

namespace bake {

/// Plays scores on the instruments of a SoundFont, without any reverberation. Any thread may call it.
class Orchestra {
public:
    explicit Orchestra(Path soundFont);
    ~Orchestra();

    Audio play(const Score& score);

private:
    class Player;

    void keepInstrument(const Score& score);

    Path _soundFont;
    std::mutex _mutex;
    /// FluidSynth unpacks an instrument's samples again whenever nobody holds them, so one idle player keeps each.
    std::map<std::pair<int, int>, std::unique_ptr<Player>> _keepers;
};

}
