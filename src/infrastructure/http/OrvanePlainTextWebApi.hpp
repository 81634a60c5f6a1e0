/*
 * Declares the session-bound route for answers that are not to be decoded as JSON; the work itself
 * is left to the HTTP client.
 */
#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/http/HttpInterceptor.hpp"

namespace reelhaven {

class AuthenticatedRequest;
class ConfigurationService;
class OrvaneHttpClient;

/// The web API's paths that answer plain text, called with the session.
class OrvanePlainTextWebApi final : public engine::Service {
public:
    OrvanePlainTextWebApi(AuthenticatedRequest& authenticated, ConfigurationService& configuration,
                          OrvaneHttpClient& client);

    // Both handlers fall silent when the owner ends. The further interceptors run before the
    // session's.
    void execute(engine::Lifetime& owner, std::string method, std::string_view path, engine::Form parameters,
                 HttpRequest::SuccessHandler onSuccess, HttpRequest::FailureHandler onFailure,
                 HttpInterceptors furtherInterceptors = {});

private:
    // The collaborators are borrowed and must outlive this service.
    AuthenticatedRequest& _authenticated;
    ConfigurationService& _configuration;
    OrvaneHttpClient& _client;
};

}
