/*
 * Keeps the settings as one JSON object in memory and mirrors it to a single storage entry. `open`
 * fills the memory from the defaults or the stored text, and `set` changes one key and rewrites
 * the whole entry through `flush`. Standard exceptions from storage stop here, so callers go on
 * with the values in memory.
 */
#include "infrastructure/model/SettingsRecord.hpp"

#include "engine/runtime/Storage.hpp"

namespace reelhaven {

namespace {

constexpr std::string_view STORE = "gameData";
constexpr std::string_view KEY = "settings";

engine::Json defaultSettings()
{
    return engine::Json::object({
        {"muteSound", false},
        {"musicVolume", 0.3},
        {"effectsVolume", 0.6},
        {"showChatBubbles", true},
        {"showPresenterMessages", true},
        {"showDailyPopups", true},
        {"loginType", nullptr},
        {"autoLogin", false},
    });
}

}

void SettingsRecord::open()
{
    // The defaults go in first, so a failed read or a stored value that is no object leaves a full
    // set behind.
    _values = defaultSettings();
    try {
        const engine::OptionalText stored = _storage.read(STORE, KEY);
        if (!stored) {
            flush();
        } else if (const engine::Json record = engine::Json::parse(*stored); record.isObject()) {
            // The stored object replaces the defaults whole; the two are not merged.
            _values = record;
        }
    } catch (const std::exception&) {
        // The defaults serve for this run.
    }
}

engine::Json SettingsRecord::defaultOf(std::string_view key)
{
    return defaultSettings()[key];
}

void SettingsRecord::set(std::string_view key, engine::Json value)
{
    _values.set(key, std::move(value));
    flush();
}

void SettingsRecord::flush()
{
    try {
        _storage.write(STORE, KEY, _values.dump());
    } catch (const std::exception&) {
        // The value stays changed for this run.
    }
}

}
