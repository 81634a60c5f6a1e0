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
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"
#include "infrastructure/session/SessionService.hpp"
#include "infrastructure/util/RangeTable.hpp"

#include <cmath>

namespace reelhaven {

using engine::ErrorPtr;
using engine::Json;

namespace {

/// The numbers of the configuration. It is merged into what the last ones said, so a value that makes no sense would
/// stay until a later answer named the key again: the answer is refused whole instead, and the bootstrap tries again.
constexpr engine::Range RANGES[]{
    {.field = "lightstreamer-port", .lowest = 1, .highest = 65'535, .whole = true},
    maintenanceInstantRange("maintenance-starts-at-millis"),
};

/// A port that is no number reads as 0 and leaves the push connection unused, as it did before; one that is a number
/// must be a port. The maintenance instant is read only beside a scheduled maintenance, so whatever a server leaves in
/// it otherwise, such as 0 or a time long past, must not stop the start.
void checkNumbers(const Json& configuration)
{
    const Json& port = configuration["lightstreamer-port"];
    if (!port.isNone() && !std::isnan(port.number())) {
        checkedMember(RANGES, configuration, "lightstreamer-port");
    }
    if (configuration["availability"].optionalText() == MaintenanceService::MAINTENANCE_SCHEDULED) {
        checkedMemberIfGiven(RANGES, configuration, "maintenance-starts-at-millis");
    }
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
                         .successHandler =
                             [answered](const Json& reply) {
                                 checkNumbers(reply);
                                 answered.resolve(reply);
                             },
                         .failureHandler = [answered](const ErrorPtr& error) { answered.reject(error); }},
                        std::move(chain));
    } catch (const std::exception&) {
        answered.reject(loadError("Error requesting configuration", engine::currentError()));
    }
    return answered.promise();
}

}
