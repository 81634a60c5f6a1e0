/*
 * Turns calls for GET, POST and PUT into messages on the bus instead of sending anything itself.
 * The three public methods differ only in the HTTP method and share `send`, which completes the
 * address from the configuration. The caller's handlers are moved into the message, so an answer
 * reaches the caller through them and not through a return value.
 */
#include "webserver/OrvaneWebServer.hpp"

#include "infrastructure/http/ServerUrl.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "webserver/RpcCommonLoaderRequestMessage.hpp"

namespace reelhaven {

OrvaneWebServer::OrvaneWebServer(ConfigurationService& configuration, OrvaneMessageDispatcher& dispatcher)
    : _configuration(configuration)
    , _dispatcher(dispatcher)
{
}

void OrvaneWebServer::doGet(std::string_view path, engine::Form parameters, OnSuccess onSuccess, OnError onError)
{
    send(HttpRequest::GET, path, std::move(parameters), std::move(onSuccess), std::move(onError));
}

void OrvaneWebServer::doPost(std::string_view path, engine::Form parameters, OnSuccess onSuccess, OnError onError)
{
    send(HttpRequest::POST, path, std::move(parameters), std::move(onSuccess), std::move(onError));
}

void OrvaneWebServer::doPut(std::string_view path, engine::Form parameters, OnSuccess onSuccess, OnError onError)
{
    send("PUT", path, std::move(parameters), std::move(onSuccess), std::move(onError));
}

void OrvaneWebServer::send(const char* method, std::string_view path, engine::Form parameters, OnSuccess onSuccess,
                           OnError onError)
{
    // One leading slash is dropped, so "/players" and "players" lead to the same address. An empty
    // path is left as it is.
    path.remove_prefix(path.starts_with('/') ? 1 : 0);
    RpcCommonLoaderRequestMessage message({.url = serverUrlOf(_configuration, path),
                                           .method = method,
                                           .data = std::move(parameters),
                                           .headers = {{"Accept", "application/json"}}},
                                          std::move(onSuccess), std::move(onError));
    // Without this the request would be discarded while no session is active, since the
    // constructor leaves it false.
    message.isLogin = true;
    _dispatcher.dispatch(message);
}

}
