#include "infrastructure/model/SoundSettings.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/runtime/Audio.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/util/RangeTable.hpp"

#include <fmt/core.h>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("SoundSettings");

constexpr std::string_view EFFECTS_VOLUME = "effectsVolume";
constexpr std::string_view MUSIC_ENABLED = "musicEnabled";
constexpr std::string_view SOUNDS_ENABLED = "soundsEnabled";

/// The stored numbers that the game reads again. A volume is a share of the mixer's full volume.
constexpr engine::Range RANGES[]{{.field = EFFECTS_VOLUME, .lowest = 0, .highest = 1}};

}

SoundSettings::SoundSettings(GlobalVars& globalVars, engine::Audio& audio)
    : _settings(globalVars.cookie())
    , _audio(audio)
{
}

double SoundSettings::effectsVolume() const
{
    // A stored volume that is no number, or none that makes sense, is damage, and reads as a new installation's, as a
    // record that cannot be read does.
    const engine::Json& stored = _settings.get(EFFECTS_VOLUME);
    const double volume = stored.isNumber() ? stored.number() : engine::NOT_A_NUMBER;
    if (!rangeOf(RANGES, EFFECTS_VOLUME).holds(volume)) {
        LOG.warn("The stored " + std::string(EFFECTS_VOLUME) + " makes no sense, so the default serves");
        return SettingsRecord::defaultOf(EFFECTS_VOLUME).number();
    }
    return volume;
}

void SoundSettings::setEffectsVolume(double volume)
{
    rangeOf(RANGES, EFFECTS_VOLUME).checked(volume);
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
