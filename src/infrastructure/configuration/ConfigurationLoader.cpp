#include "infrastructure/configuration/ConfigurationLoader.hpp"

#include "infrastructure/configuration/ClientMetadata.hpp"
#include "infrastructure/configuration/ConfigurationLoadError.hpp"
#include "infrastructure/http/AuthenticatedRequest.hpp"
#include "infrastructure/http/BootstrapWithAutoLoginRequest.hpp"
#include "infrastructure/http/JsonRequest.hpp"
#include "infrastructure/http/OrvaneHttpClient.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"
#include "infrastructure/session/SessionService.hpp"

namespace reelhaven {

using engine::ErrorPtr;
using engine::Json;

namespace {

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
                         .successHandler = [answered](const Json& reply) { answered.resolve(reply); },
                         .failureHandler = [answered](const ErrorPtr& error) { answered.reject(error); }},
                        std::move(chain));
    } catch (const std::exception&) {
        answered.reject(loadError("Error requesting configuration", engine::currentError()));
    }
    return answered.promise();
}

}
