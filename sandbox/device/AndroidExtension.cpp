/*
 * Answers calls by function name, trying a table of facts filled at construction before anything
 * else. Preferences pass through to the storage, and game service calls are only noted in a list,
 * in the order in which they came. A name that none of these branches knows ends in an Error.
 */
#include "sandbox/device/AndroidExtension.hpp"

#include "engine/core/Error.hpp"
#include "engine/runtime/Storage.hpp"

namespace sandbox {

using engine::Json;

AndroidExtension::AndroidExtension(engine::Storage& storage, std::string deviceId, std::string manufacturer)
    : _storage(storage)
    , _facts(Json::object({
          {"getDeviceId", std::move(deviceId)},
          {"getManufacturer", std::move(manufacturer)},
          {"getModel", "Sandbox Tablet"},
          {"getAndroidSdkVersion", "30"},
          {"getNetworkType", "WIFI"},
          {"getCountry", "GB"},
          {"getLanguage", "en"},
      }))
{
}

Json AndroidExtension::call(std::string_view function, const Json::Array& arguments)
{
    if (_facts.has(function)) {
        return _facts[function];
    }
    if (function == "getPreference") {
        return _storage.read(PREFERENCES, arguments.at(0).text());
    }
    if (function == "setPreference") {
        // A value of none goes on as an absent text, which removes the entry from a storage such
        // as SqliteStorage.
        _storage.write(PREFERENCES, arguments.at(0).text(), arguments.at(1).optionalText());
    } else if (function == "publishAchievement") {
        _gameServiceCalls.push_back("publishAchievement " + arguments.at(0).text());
    } else if (function == "initialiseGameCentre" || function == "showAchievements") {
        _gameServiceCalls.emplace_back(function);
    } else if (function != "messageReceived") {
        // "messageReceived" is the one name that is accepted without any effect.
        throw engine::Error("The Android extension has no function " + std::string(function));
    }
    return {};
}

}
