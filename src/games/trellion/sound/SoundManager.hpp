#pragma once

#include "games/trellion/sound/SoundInstance.hpp"

#include <map>
#include <string_view>

namespace reelhaven {

class SoundSettings;

/// Plays the packaged sounds by key. One switch serves effects and music, and all is silent in the background.
class SoundManager : public engine::Owner {
public:
    /// Throws an OrvaneError if the application has its instance already.
    SoundManager();

    /// The first call of this or a subclass's `getInstance` decides the instance's class.
    static SoundManager& getInstance();

    void init(SoundSettings& settings);
    void addSound(std::string_view key, std::string_view clip);

    /// Music, which comes back when sound is switched on again.
    void playAmbient(std::string_view key, double volume = 1, int loops = 0);
    void noAmbientSound() { _lastAmbient = {}; }

    /// A key that is not registered does nothing.
    void playSound(std::string_view key, double volume = 1, int loops = 0);
    void stopSound(std::string_view key);

    /// Plays the prefix, "_" and a whole number from `first` up to, but not including, `first + span - 1`.
    void playRandomSound(std::string_view prefix, double volume = 1, int loops = 0, int first = 1, int span = 1);

    /// Effects that are playing go on to their end when sound is switched off.
    bool soundsEnabled() const { return _soundsEnabled; }
    void setSoundsEnabled(bool enabled);

protected:
    static std::unique_ptr<SoundManager>& instanceSlot();
    void setAmbientKeys(std::vector<std::string> keys) { _ambientKeys = std::move(keys); }

private:
    struct Ambient {
        std::string key;
        double volume = 1;
        int loops = 0;
    };

    engine::Audio& _audio;
    SoundInstance::List _nowPlaying;
    std::map<std::string, SoundInstance, std::less<>> _sounds;
    std::vector<std::string> _ambientKeys;
    Ambient _lastAmbient;
    SoundSettings* _settings = nullptr;
    bool _soundsEnabled = true;
};

}
