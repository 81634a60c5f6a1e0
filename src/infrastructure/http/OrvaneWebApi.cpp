/*
 * Calls the JSON paths of the web API with the session and uploads the player's picture. Ordinary
 * calls go through the HTTP client, which adds the default interceptor to the chain. The upload
 * brings a finished multipart call, so it bypasses the client: it is signed here and given to a
 * loader with a chain of its own.
 */
#include "infrastructure/http/OrvaneWebApi.hpp"

#include "engine/net/HttpTransport.hpp"
#include "infrastructure/http/AuthenticatedRequest.hpp"
#include "infrastructure/http/DefaultRequest.hpp"
#include "infrastructure/http/JsonRequest.hpp"
#include "infrastructure/http/Multipart.hpp"
#include "infrastructure/http/OrvaneHttpClient.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneUrlLoader.hpp"
#include "infrastructure/http/ServerUrl.hpp"

namespace reelhaven {

OrvaneWebApi::OrvaneWebApi(AuthenticatedRequest& authenticated, JsonRequest& json, DefaultRequest& defaultInterceptor,
                           ConfigurationService& configuration, OrvaneHttpClient& client,
                           engine::HttpTransport& transport, engine::Random& random)
    : _authenticated(authenticated)
    , _json(json)
    , _defaultInterceptor(defaultInterceptor)
    , _configuration(configuration)
    , _client(client)
    , _transport(transport)
    , _random(random)
{
}

void OrvaneWebApi::execute(engine::Lifetime& owner, std::string method, std::string_view path, engine::Form parameters,
                           HttpRequest::SuccessHandler onSuccess, HttpRequest::FailureHandler onFailure,
                           HttpInterceptors furtherInterceptors)
{
    // The order matters for the answer: the JSON interceptor stops the chain at status 200, so the
    // session's must be asked before it. Any other status passes on to the default interceptor.
    furtherInterceptors.insert(furtherInterceptors.end(), {&_authenticated, &_json});
    _client.execute(owner,
                    {.method = std::move(method),
                     .url = serverUrlOf(_configuration, path),
                     .parameters = std::move(parameters),
                     .successHandler = std::move(onSuccess),
                     .failureHandler = std::move(onFailure)},
                    std::move(furtherInterceptors));
}

engine::Promise<> OrvaneWebApi::sendAvatar(std::string jpeg)
{
    Multipart multipart(serverUrlOf(_configuration, OrvaneHttpEndpoints::PLAYER_PICTURE), _random);
    multipart.addFile("file", std::move(jpeg), Multipart::IMAGE, "file.jpg");
    engine::HttpCall call = multipart.request();

    // The call goes out as it is; only its outcome is judged like any other, a refusal of the session included.
    const engine::Deferred<> sent;
    // No call is built from this request. It lends the loader its handlers and the URL for error
    // messages, which is copied before the call is moved away.
    HttpRequest outcome{.url = call.url,
                        .successHandler = [sent](const engine::Json&) { sent.resolve(); },
                        .failureHandler = [sent](const engine::ErrorPtr& error) { sent.reject(error); }};
    // The client's round of preparing interceptors does not happen on this route, so the signing
    // is done by hand, before both objects are moved into the loader.
    _authenticated.signRequest(call, outcome);
    std::make_shared<OrvaneUrlLoader>(std::move(outcome), HttpInterceptors{&_authenticated, &_defaultInterceptor})
        ->load(lifetime(), _transport, std::move(call));
    return sent.promise();
}

}
