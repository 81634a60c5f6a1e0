#include "infrastructure/model/SoundSettings.hpp"

#include "engine/runtime/Audio.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/model/GlobalVars.hpp"

#include <fmt/core.h>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("SoundSettings");

constexpr std::string_view EFFECTS_VOLUME = "effectsVolume";
constexpr std::string_view MUSIC_ENABLED = "musicEnabled";
constexpr std::string_view SOUNDS_ENABLED = "soundsEnabled";

}

SoundSettings::SoundSettings(GlobalVars& globalVars, engine::Audio& audio)
    : _settings(globalVars.cookie())
    , _audio(audio)
{
}

double SoundSettings::effectsVolume() const
{
    return _settings.get(EFFECTS_VOLUME).number();
}

void SoundSettings::setEffectsVolume(double volume)
{
    if (volume != effectsVolume()) {
        _audio.setGlobalVolume(volume);
        _settings.set(EFFECTS_VOLUME, volume);
    }
}

bool SoundSettings::musicEnabled() const
{
    return isOn(MUSIC_ENABLED);
}

void SoundSettings::setMusicEnabled(bool enabled)
{
    LOG.debug(fmt::format("set musicEnabled value={}", enabled));
    turn(MUSIC_ENABLED, enabled);
}

bool SoundSettings::soundsEnabled() const
{
    return isOn(SOUNDS_ENABLED);
}

void SoundSettings::setSoundsEnabled(bool enabled)
{
    LOG.debug(fmt::format("set soundEnabled value={}", enabled));
    turn(SOUNDS_ENABLED, enabled);
}

bool SoundSettings::isOn(std::string_view key) const
{
    const engine::Json& value = _settings.get(key);
    return value.isNone() || value.truthy();
}

void SoundSettings::turn(std::string_view key, bool on)
{
    if (on != isOn(key)) {
        _settings.set(key, on);
    }
}

}
