#pragma once

#include "engine/container/Service.hpp"

#include <string_view>

namespace engine {
class Audio;
}

namespace reelhaven {

class GlobalVars;
class SettingsRecord;

/// The sound switches of the player's settings. A change is written at once.
class SoundSettings final : public engine::Service {
public:
    SoundSettings(GlobalVars& globalVars, engine::Audio& audio);

    /// From 0 to 1; a stored volume outside that reads as the default. Setting it also sets the mixer's volume, and a
    /// volume outside that range throws engine::OutOfRange and changes nothing.
    double effectsVolume() const;
    void setEffectsVolume(double volume);

    bool musicEnabled() const;
    void setMusicEnabled(bool enabled);

    bool soundsEnabled() const;
    void setSoundsEnabled(bool enabled);

private:
    bool isOn(std::string_view key) const;
    void turn(std::string_view key, bool on);

    SettingsRecord& _settings;
    engine::Audio& _audio;
};

}
