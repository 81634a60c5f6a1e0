#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Promise.hpp"
#include "infrastructure/http/HttpInterceptor.hpp"

namespace engine {
class HttpTransport;
class Random;
}

namespace reelhaven {

class AuthenticatedRequest;
class ConfigurationService;
class DefaultRequest;
class JsonRequest;
class OrvaneHttpClient;

/// The web API's paths that answer JSON, called with the session; and the upload of the player's picture.
class OrvaneWebApi final : public engine::Service {
public:
    OrvaneWebApi(AuthenticatedRequest& authenticated, JsonRequest& json, DefaultRequest& defaultInterceptor,
                 ConfigurationService& configuration, OrvaneHttpClient& client, engine::HttpTransport& transport,
                 engine::Random& random);

    /// The success handler is given the decoded value for the status 200, and the body's text for any other 2xx.
    void execute(engine::Lifetime& owner, std::string method, std::string_view path, engine::Form parameters,
                 HttpRequest::SuccessHandler onSuccess, HttpRequest::FailureHandler onFailure,
                 HttpInterceptors furtherInterceptors = {});

    engine::Promise<> sendAvatar(std::string jpeg);

private:
    AuthenticatedRequest& _authenticated;
    JsonRequest& _json;
    DefaultRequest& _defaultInterceptor;
    ConfigurationService& _configuration;
    OrvaneHttpClient& _client;
    engine::HttpTransport& _transport;
    engine::Random& _random;
};

}
