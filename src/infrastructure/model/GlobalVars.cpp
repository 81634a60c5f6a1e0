/*
 * Fills GlobalVars from the configuration messages and announces changes of its observed
 * properties. The packaged configuration arrives as a message, is stored first and is then read
 * out into separate fields. The addresses and the game type are not held here but fetched from
 * ConfigurationService on each call.
 */
#include "infrastructure/model/GlobalVars.hpp"

#include "engine/container/Wiring.hpp"
#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("GlobalVars");

}

GlobalVars::GlobalVars(ConfigurationService& configuration, engine::Storage& storage)
    : _configuration(configuration)
    , _cookie(storage)
{
}

// Subscribes the two message handlers; the parameter type of each decides which message it
// receives. onWebConfig is not among them and has to be called directly.
void GlobalVars::wire(engine::Wiring<GlobalVars>& wiring)
{
    wiring.on(&GlobalVars::onAndroidConfig);
    wiring.on(&GlobalVars::onTableDetails);
}

void GlobalVars::onAndroidConfig(const ConfigDetails& details)
{
    LOG.debug("onAndroidConfig");
    // Must come first, because the reads below take their values from _config. Listeners to the
    // "config" change therefore run while the separate fields still hold their earlier values.
    setConfig(details.config);
    _version = _config.textAt("variables/version");
    _androidLogLevel = _config.textAt("variables/logLevel");
    _androidSosHost = _config.textAt("variables/sosHost");
    _termsOfServiceUrl = _config.textAt("variables/termsOfServiceUrl");
    _privacyPolicyUrl = _config.textAt("variables/privacyPolicyUrl");
    _facebookHomeUrl = _config.textAt("facebookApp/appHomeUrl");
    _facebookAppName = _config.textAt("facebookApp/appName");
    _facebookAppId = _config.textAt("facebookApp/appId");
    // Replaces the whole group at once, so no value of an earlier configuration survives in it.
    _deployment = {
        .encryptorKey = _config.textAt("deployment/encryptorKey"),
        .encryptorVector = _config.textAt("deployment/encryptorVector"),
        .giftingUrl = _config.textAt("deployment/giftingUrl"),
        .fallbackDeviceId = _config.textAt("deployment/fallbackDeviceId"),
        .iosGuestPassword = _config.textAt("deployment/iosGuestPassword"),
        .facebookGraphUrl = _config.textAt("deployment/facebookGraphUrl"),
        .facebookPageId = _config.textAt("deployment/facebookPageId"),
        .supportEmail = _config.textAt("deployment/supportEmail"),
        .twitterUrl = _config.textAt("deployment/twitterUrl"),
        .googlePlayUrl = _config.textAt("deployment/googlePlayUrl"),
        .appStoreUrl = _config.textAt("deployment/appStoreUrl"),
        .amazonStoreUrl = _config.textAt("deployment/amazonStoreUrl"),
    };
}

void GlobalVars::onWebConfig(const engine::Json& webConfig)
{
    _webConfig = webConfig;
    // A missing or unknown platform name makes valueOf throw an OrvaneError, and _platform then
    // keeps its value.
    _platform = valueOf<PlatformEnum>(webConfig["platform"].optionalText());
}

// Emits on every call, without comparing the documents. The old one is moved out before the new
// one takes its place, so listeners receive both.
void GlobalVars::setConfig(engine::XmlElement config)
{
    engine::XmlElement previous = std::exchange(_config, std::move(config));
    propertyChanged.emit({"config", std::move(previous), _config});
}

void GlobalVars::setTableVariation(std::string variation)
{
    // Setting the current variation again emits nothing. Going from "A" to "B" emits "A" as the
    // old and "B" as the new value, both held as std::string.
    if (variation != tableVariation()) {
        std::string previous = std::exchange(_tableDetails.tableVariation, std::move(variation));
        propertyChanged.emit({"tableVariation", std::move(previous), tableVariation()});
    }
}

engine::OptionalText GlobalVars::contentUrl() const
{
    return _configuration.contentUrl();
}

engine::OptionalText GlobalVars::clientUrl() const
{
    return _configuration.clientUrl();
}

engine::OptionalText GlobalVars::commandUrl() const
{
    return _configuration.commandUrl();
}

engine::OptionalText GlobalVars::serverUrl() const
{
    return _configuration.serverUrl();
}

const std::string& GlobalVars::gameType() const
{
    return _configuration.gameType();
}

}
