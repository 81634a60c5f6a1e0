#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Promise.hpp"

namespace reelhaven {

class BootstrapWithAutoLoginRequest;
class JsonRequest;
class ManagedPromiseFactory;
class OrvaneHttpClient;
struct ClientMetadata;

/// Asks the server for the remote configuration.
class ConfigurationLoader final : public engine::Service {
public:
    static constexpr const char* API_VERSION = "1.1";

    ConfigurationLoader(OrvaneHttpClient& client, JsonRequest& json, BootstrapWithAutoLoginRequest& autoLogin,
                        ManagedPromiseFactory& promises);

    /// Fails with a ConfigurationLoadError.
    engine::Promise<engine::Json> loadBase(const std::string& baseUrl, const ClientMetadata& metadata);

private:
    engine::Promise<engine::Json> loadWithInterceptors(std::string url);

    OrvaneHttpClient& _client;
    JsonRequest& _json;
    BootstrapWithAutoLoginRequest& _autoLogin;
    ManagedPromiseFactory& _promises;
};

}
