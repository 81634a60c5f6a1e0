/*
 * Keeps the registered sounds by key and decides whether a request to play reaches them. The last
 * music asked for is remembered with its volume and loops, so the switch can bring it back. The
 * switch is read from the settings in init and written back on each change, while going to the
 * background only touches the global volume.
 */
#include "games/trellion/sound/SoundManager.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/core/Random.hpp"
#include "engine/runtime/Audio.hpp"
#include "engine/runtime/LifeCycle.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/model/SoundSettings.hpp"
#include "infrastructure/services/Services.hpp"

#include <algorithm>

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("SoundManager");

void logSkipped(std::string_view key)
{
    LOG.info("Sound " + std::string(key) + " is skipped!");
}

}

SoundManager::SoundManager()
    : _audio(Services::context().get<engine::Audio>())
{
    // getInstance fills the slot after construction, so the slot is still empty here for the first
    // instance.
    if (instanceSlot()) {
        throw OrvaneError(OrvaneErrorCodes::GENERIC_ERROR, "ERROR: This is singleton. Use getInstance() function!");
    }
    auto& lifeCycle = Services::context().get<engine::LifeCycle>();
    lifeCycle.deactivated.connect(lifetime(), [this] { _audio.setGlobalVolume(0); });
    lifeCycle.activated.connect(lifetime(), [this] { _audio.setGlobalVolume(1); });
}

SoundManager& SoundManager::getInstance()
{
    if (!instanceSlot()) {
        instanceSlot() = std::make_unique<SoundManager>();
    }
    return *instanceSlot();
}

std::unique_ptr<SoundManager>& SoundManager::instanceSlot()
{
    return Services::context().instance<std::unique_ptr<SoundManager>>();
}

void SoundManager::init(SoundSettings& settings)
{
    // Only the address is kept, so the settings must outlive their use here.
    _settings = &settings;
    _soundsEnabled = settings.soundsEnabled();
}

void SoundManager::addSound(std::string_view key, std::string_view clip)
{
    const std::string name(key);
    // The first registration of a key wins. Map nodes do not move, so the pointers on the playing
    // list stay valid as more sounds are added.
    if (!_sounds.try_emplace(name, name, std::string(clip), _audio, _nowPlaying).second) {
        LOG.warn("Can't add sound as sound (name=" + name + ") already exists!");
    }
}

void SoundManager::playAmbient(std::string_view key, double volume, int loops)
{
    // Remembered even while sound is off, so that switching it on starts the music asked for in
    // the meantime.
    _lastAmbient = {std::string(key), volume, loops};
    _soundsEnabled ? playSound(key, volume, loops) : logSkipped(key);
}

void SoundManager::playSound(std::string_view key, double volume, int loops)
{
    if (!_soundsEnabled && std::ranges::find(_ambientKeys, key) == _ambientKeys.end()) {
        logSkipped(key);
    } else if (const auto found = _sounds.find(key); found != _sounds.end()) {
        // The instance takes loops before volume, the reverse of this method's order.
        found->second.play(loops, volume);
    }
}

void SoundManager::stopSound(std::string_view key)
{
    if (const auto found = _sounds.find(key); found != _sounds.end()) {
        found->second.stopSound();
    }
}

void SoundManager::playRandomSound(std::string_view prefix, double volume, int loops, int first, int span)
{
    // With first 1 and span 4, a draw of 0.5 gives 2.5 and so number 2. The default span of 1
    // multiplies the draw by 0 and always gives first.
    const int number = engine::clampToInt(Services::context().get<engine::Random>().next() * (span - 1.0) + first);
    playSound(std::string(prefix) + "_" + std::to_string(number), volume, loops);
}

void SoundManager::setSoundsEnabled(bool enabled)
{
    // Must be set before the music is replayed below, since playSound reads it.
    _soundsEnabled = enabled;
    if (_settings) {
        _settings->setSoundsEnabled(enabled);
    }
    // The remembered music is left in place when switching off. An empty key means that there is
    // none to bring back.
    if (!enabled) {
        for (const std::string& key : _ambientKeys) {
            stopSound(key);
        }
    } else if (!_lastAmbient.key.empty()) {
        playSound(_lastAmbient.key, _lastAmbient.volume, _lastAmbient.loops);
    }
}

}
