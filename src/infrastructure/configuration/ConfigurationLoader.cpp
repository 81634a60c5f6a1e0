#include "infrastructure/configuration/ConfigurationLoader.hpp"

#include "infrastructure/configuration/ClientMetadata.hpp"
#include "infrastructure/configuration/ConfigurationLoadError.hpp"
#include "infrastructure/http/BootstrapWithAutoLoginRequest.hpp"
#include "infrastructure/http/JsonRequest.hpp"
#include "infrastructure/http/OrvaneHttpClient.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"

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
                                         BootstrapWithAutoLoginRequest& autoLogin, ManagedPromiseFactory& promises)
    : _client(client)
    , _json(json)
    , _autoLogin(autoLogin)
    , _promises(promises)
{
}

engine::Promise<Json> ConfigurationLoader::loadBase(const std::string& baseUrl, const ClientMetadata& metadata)
{
    const auto loaded = _promises.create<Json>("configurationLoader#load-base");
    loadWithInterceptors(OrvaneHttpEndpoints::configurationUrl(baseUrl, API_VERSION, metadata.platform,
                                                               metadata.gameType, metadata.clientId))
        .then(lifetime(), [loaded](const Json& configuration) { loaded.resolve(configuration); })
        .fail(lifetime(),
              [loaded](const ErrorPtr& error) { loaded.reject(loadError("Error loading configuration", error)); });
    return loaded.promise();
}

engine::Promise<Json> ConfigurationLoader::loadWithInterceptors(std::string url)
{
    const auto answered = _promises.create<Json>("configurationLoader#load-with-interceptors");
    try {
        _client.execute(lifetime(),
                        {.url = std::move(url),
                         .successHandler = [answered](const Json& reply) { answered.resolve(reply); },
                         .failureHandler = [answered](const ErrorPtr& error) { answered.reject(error); }},
                        {&_autoLogin, &_json});
    } catch (const std::exception&) {
        answered.reject(loadError("Error requesting configuration", engine::currentError()));
    }
    return answered.promise();
}

}
