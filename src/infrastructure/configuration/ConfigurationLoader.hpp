#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Promise.hpp"

namespace reelhaven {

class AuthenticatedRequest;
class BootstrapWithAutoLoginRequest;
class JsonRequest;
class ManagedPromiseFactory;
class OrvaneHttpClient;
class SessionService;
struct ClientMetadata;

/// Asks the server for the remote configuration.
class ConfigurationLoader final : public engine::Service {
public:
    static constexpr const char* API_VERSION = "1.1";
    static constexpr engine::Milliseconds TIMEOUT{15'000};

    ConfigurationLoader(OrvaneHttpClient& client, JsonRequest& json, BootstrapWithAutoLoginRequest& autoLogin,
                        AuthenticatedRequest& authenticated, SessionService& session, ManagedPromiseFactory& promises);

    /// Fails with a ConfigurationLoadError. A session in the metadata takes the place of the stored one.
    engine::Promise<engine::Json> loadBase(const std::string& baseUrl, const ClientMetadata& metadata);

    /// The configuration without the numbers that make no sense, which the merge then takes from the last one.
    static engine::Json withoutDamage(const engine::Json& configuration);

private:
    engine::Promise<engine::Json> loadWithInterceptors(std::string url, const std::string& givenSession);

    OrvaneHttpClient& _client;
    JsonRequest& _json;
    BootstrapWithAutoLoginRequest& _autoLogin;
    AuthenticatedRequest& _authenticated;
    SessionService& _session;
    ManagedPromiseFactory& _promises;
};

}
