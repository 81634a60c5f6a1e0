#pragma once

#include "tools/bake/sounds/Audio.hpp"
#include "tools/bake/sounds/Score.hpp"
#include "tools/bake/support/Files.hpp"
#include "tools/bake/support/Handle.hpp"

#include <fluidsynth.h>

namespace bake {

/// Plays scores on the instruments of a SoundFont, without any reverberation.
class Orchestra {
public:
    explicit Orchestra(const Path& soundFont);

    Audio play(const Score& score);

private:
    void renderUntil(size_t frame, Audio& audio);

    Handle<fluid_settings_t, delete_fluid_settings> _settings;
    Handle<fluid_synth_t, delete_fluid_synth> _synth;
    int _font;
};

}
