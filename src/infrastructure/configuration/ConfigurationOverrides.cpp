/*
 * Reads override settings from local storage and applies the two for logging. The host and the
 * level are looked up separately, so either can be set without the other.
 */
#include "infrastructure/configuration/ConfigurationOverrides.hpp"

#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/storage/StorageService.hpp"

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("ConfigurationOverrides");

}

void ConfigurationOverrides::configureLogging() const
{
    if (const engine::OptionalText host = overrideOf("override.sosLoggingHost")) {
        OrvaneLogger::enableSosLogging(*host);
    }
    if (const engine::OptionalText level = overrideOf("override.sosLoggingLevel")) {
        try {
            OrvaneLogger::setRootLogLevel(OrvaneLogger::parseLogLevel(level));
        } catch (const engine::Error& error) {
            LOG.warn("Ignoring the logging override. " + error.message());
        }
    }
}

engine::OptionalText ConfigurationOverrides::overrideOf(const std::string& key) const
{
    const engine::OptionalText value = _storage.retrieve(key);
    // An absent value is not equal to "" and passes through as it is, so callers see the same
    // nullopt for a missing and an emptied setting.
    return value == "" ? std::nullopt : value;
}

}
