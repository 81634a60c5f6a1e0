/*
 * Posts a command text to a path below the configured server URL and turns the client's two
 * handlers into one promise. The session's interceptor is passed along, but no JSON one, so the
 * reply is handed on as text.
 */
#include "infrastructure/http/OrvaneGameServer.hpp"

#include "infrastructure/http/AuthenticatedRequest.hpp"
#include "infrastructure/http/OrvaneHttpClient.hpp"
#include "infrastructure/http/ServerUrl.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"

namespace reelhaven {
namespace {

constexpr engine::Milliseconds WARN_AFTER = 10s;

}

OrvaneGameServer::OrvaneGameServer(AuthenticatedRequest& authenticated, ConfigurationService& configuration,
                                   OrvaneHttpClient& client, ManagedPromiseFactory& promises)
    : _authenticated(authenticated)
    , _configuration(configuration)
    , _client(client)
    , _promises(promises)
{
}

engine::Promise<std::string> OrvaneGameServer::sendCommands(std::string_view path, std::string commands)
{
    const auto reply = _promises.create<std::string>("OrvaneGameServer#sendCommand", WARN_AFTER);
    // The commands travel as a string, not as a form, so the client sends them unchanged as the
    // body. The handlers hang on the service's own lifetime.
    _client.execute(lifetime(),
                    {.method = HttpRequest::POST,
                     .url = serverUrlOf(_configuration, path),
                     .parameters = std::move(commands),
                     .successHandler = [reply](const engine::Json& body) { reply.resolve(body.text()); },
                     .failureHandler = [reply](const engine::ErrorPtr& error) { reply.reject(error); }},
                    {&_authenticated});
    return reply.promise();
}

}
