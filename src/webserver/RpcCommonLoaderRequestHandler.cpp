/*
 * Takes request messages off the bus and hands them to the HTTP client. A message passes two gates
 * first, the state of the application and then the session, and one that fails either is logged
 * and dropped. What remains is sent with interceptors chosen by the message, and its outcome goes
 * to the sender's handlers or, where these are empty, to the log.
 */
#include "webserver/RpcCommonLoaderRequestHandler.hpp"

#include "engine/container/Wiring.hpp"
#include "infrastructure/http/AuthenticatedRequest.hpp"
#include "infrastructure/http/JsonRequest.hpp"
#include "infrastructure/http/OrvaneHttpClient.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/session/SessionService.hpp"
#include "webserver/RpcCommonLoaderRequestMessage.hpp"

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("RpcCommonLoaderRequestHandler");

void logSuccess(const engine::Json&)
{
    LOG.info("Request sent successfully.");
}

void logFailure(const engine::ErrorPtr& error)
{
    LOG.error("Request failed! " + error->toString());
}

}

RpcCommonLoaderRequestHandler::RpcCommonLoaderRequestHandler(AuthenticatedRequest& authenticated, JsonRequest& json)
    : _authenticated(authenticated)
    , _json(json)
{
}

void RpcCommonLoaderRequestHandler::wire(engine::Wiring<RpcCommonLoaderRequestHandler>& wiring)
{
    wiring.on(&RpcCommonLoaderRequestHandler::handleCommonLoaderRequest);
}

void RpcCommonLoaderRequestHandler::setUp()
{
    // Keeps the latest published status for `isSuspended`, which asks for it at each request.
    Services::context().published<ApplicationStatusPtr>().bind(
        lifetime(), [this](const ApplicationStatusPtr& status) { _applicationStatus = status; });
}

void RpcCommonLoaderRequestHandler::handleCommonLoaderRequest(const RpcCommonLoaderRequestMessage& message)
{
    if (isSuspended()) {
        LOG.info("The client is not active. Discarding the request.");
        return;
    }
    // A login request passes here without a session, but it has already had to pass the check for
    // a suspended client.
    if (!Services::sessionService().sessionActive() && !message.isLogin) {
        LOG.info("The session is not active. Discarding the request.");
        return;
    }

    // The authenticating interceptor goes on every request, logins included. The JSON one follows
    // it only if the message wants its answer decoded.
    HttpInterceptors chain{&_authenticated};
    if (message.decodeMessage) {
        chain.push_back(&_json);
    }
    // A handler given by the sender replaces the logging one, so a failure is logged here only if
    // the sender left `onFail` empty.
    Services::httpClient().execute(lifetime(),
                                   HttpRequestBuilder(message.urlRequest.url,
                                                      message.onComplete ? message.onComplete : logSuccess,
                                                      message.onFail ? message.onFail : logFailure)
                                       .withMethod(message.urlRequest.method)
                                       .withParameters(message.urlRequest.data)
                                       .build(),
                                   std::move(chain));
}

bool RpcCommonLoaderRequestHandler::isSuspended() const
{
    // Only on these two platforms does an inactive application hold requests back. Until a first
    // status has arrived the client counts as active.
    const PlatformEnum platform = Services::globalVars().platform();
    return (platform == PlatformEnum::ANDROID || platform == PlatformEnum::AMAZON) && _applicationStatus &&
           _applicationStatus->isInactive();
}

}
