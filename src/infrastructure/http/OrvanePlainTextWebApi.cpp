/*
 * Sends a form to a path below the configured server URL, with the session's interceptor added to
 * those of the caller. No JSON interceptor is added, so decoding is not part of this route.
 */
#include "infrastructure/http/OrvanePlainTextWebApi.hpp"

#include "infrastructure/http/AuthenticatedRequest.hpp"
#include "infrastructure/http/OrvaneHttpClient.hpp"
#include "infrastructure/http/ServerUrl.hpp"

namespace reelhaven {

OrvanePlainTextWebApi::OrvanePlainTextWebApi(AuthenticatedRequest& authenticated, ConfigurationService& configuration,
                                             OrvaneHttpClient& client)
    : _authenticated(authenticated)
    , _configuration(configuration)
    , _client(client)
{
}

void OrvanePlainTextWebApi::execute(engine::Lifetime& owner, std::string method, std::string_view path,
                                    engine::Form parameters, HttpRequest::SuccessHandler onSuccess,
                                    HttpRequest::FailureHandler onFailure, HttpInterceptors furtherInterceptors)
{
    // Placed behind the caller's interceptors, which therefore prepare the request and judge the
    // answer first; one that stops the processing keeps the answer from this one.
    furtherInterceptors.push_back(&_authenticated);
    _client.execute(owner,
                    {.method = std::move(method),
                     .url = serverUrlOf(_configuration, path),
                     .parameters = std::move(parameters),
                     .successHandler = std::move(onSuccess),
                     .failureHandler = std::move(onFailure)},
                    std::move(furtherInterceptors));
}

}
