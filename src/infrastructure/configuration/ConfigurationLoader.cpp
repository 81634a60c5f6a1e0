#include "infrastructure/configuration/ConfigurationLoader.hpp"

#include "infrastructure/availability/MaintenanceInstant.hpp"
#include "infrastructure/availability/MaintenanceService.hpp"
#include "infrastructure/configuration/ClientMetadata.hpp"
#include "infrastructure/configuration/ConfigurationLoadError.hpp"
#include "infrastructure/http/AuthenticatedRequest.hpp"
#include "infrastructure/http/BootstrapWithAutoLoginRequest.hpp"
#include "infrastructure/http/JsonRequest.hpp"
#include "infrastructure/http/OrvaneHttpClient.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"
#include "infrastructure/session/SessionService.hpp"
#include "infrastructure/util/RangeTable.hpp"

#include <cmath>

namespace reelhaven {

using engine::ErrorPtr;
using engine::Json;

namespace {

constexpr OrvaneLogger LOG("ConfigurationLoader");

/// The numbers of the configuration. A port of 0, as the server's own default, leaves the push connection unused.
constexpr engine::Range RANGES[]{
    {.field = "lightstreamer-port", .lowest = 0, .highest = 65'535, .whole = true},
    maintenanceInstantRange("maintenance-starts-at-millis"),
};

/// Whether the member is a number that makes no sense. A port that is no number reads as 0, as it always has, and only
/// a number must be a port. The maintenance instant is read only beside a scheduled maintenance, so whatever a server
/// leaves in it otherwise, such as 0 or a time long past, must not count.
bool isDamaged(const Json& configuration, std::string_view key)
{
    const Json& value = configuration[key];
    if (value.isNone()) {
        return false;
    }
    if (key == "lightstreamer-port") {
        return !std::isnan(value.number()) && !rangeOf(RANGES, key).holds(value.number());
    }
    return configuration["availability"].optionalText() == MaintenanceService::MAINTENANCE_SCHEDULED &&
           !rangeOf(RANGES, key).holds(value.number());
}

ErrorPtr loadError(std::string message, ErrorPtr cause)
{
    return std::make_shared<ConfigurationLoadError>(OrvaneErrorCodes::BOOTSTRAP_REQUEST_ERROR, std::move(message),
                                                    std::move(cause));
}

}

ConfigurationLoader::ConfigurationLoader(OrvaneHttpClient& client, JsonRequest& json,
                                         BootstrapWithAutoLoginRequest& autoLogin, AuthenticatedRequest& authenticated,
                                         SessionService& session, ManagedPromiseFactory& promises)
    : _client(client)
    , _json(json)
    , _autoLogin(autoLogin)
    , _authenticated(authenticated)
    , _session(session)
    , _promises(promises)
{
}

engine::Promise<Json> ConfigurationLoader::loadBase(const std::string& baseUrl, const ClientMetadata& metadata)
{
    const auto loaded = _promises.create<Json>("configurationLoader#load-base", TIMEOUT);
    std::string url = OrvaneHttpEndpoints::configurationUrl(baseUrl, API_VERSION, metadata.platform, metadata.gameType,
                                                            metadata.clientId);
    loadWithInterceptors(std::move(url), metadata.session)
        .then(lifetime(), [loaded](const Json& configuration) { loaded.resolve(configuration); })
        .fail(lifetime(),
              [loaded](const ErrorPtr& error) { loaded.reject(loadError("Error loading configuration", error)); });
    return loaded.promise();
}

/// The configuration without the numbers that make no sense. It is merged into what the last ones said, so a port left
/// out keeps the last good one, or none; a maintenance instant left out is a maintenance of no known instant.
Json ConfigurationLoader::withoutDamage(const Json& configuration)
{
    const auto damaged = [&configuration](std::string_view key) {
        return (key == "lightstreamer-port" || key == "maintenance-starts-at-millis") && isDamaged(configuration, key);
    };
    if (!configuration.isObject()) {
        return configuration;
    }
    Json kept = Json::object();
    for (const auto& [key, value] : configuration.members()) {
        if (damaged(key)) {
            LOG.warn("Passing over the configuration's " + key + ", which makes no sense: " + value.dump());
        } else {
            kept.set(key, value);
        }
    }
    return kept;
}

engine::Promise<Json> ConfigurationLoader::loadWithInterceptors(std::string url, const std::string& givenSession)
{
    const auto answered = _promises.create<Json>("configurationLoader#load-with-interceptors", TIMEOUT);
    try {
        HttpInterceptors chain{&_autoLogin, &_json};
        if (!givenSession.empty()) {
            _session.storeSessionDetails(givenSession);
            chain.insert(chain.begin(), &_authenticated);
        }
        _client.execute(lifetime(),
                        {.url = std::move(url),
                         .successHandler = [answered](const Json& reply) { answered.resolve(withoutDamage(reply)); },
                         .failureHandler = [answered](const ErrorPtr& error) { answered.reject(error); }},
                        std::move(chain));
    } catch (const std::exception&) {
        answered.reject(loadError("Error requesting configuration", engine::currentError()));
    }
    return answered.promise();
}

}
