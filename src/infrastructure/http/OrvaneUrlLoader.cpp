/*
 * Sends one HTTP call and routes its outcome. A reply walks through the interceptors in order
 * until one stops it, and it is left to them to call the request's handlers. A failed exchange
 * skips the chain and goes straight to the failure handler. Both ways run inside one guard that
 * logs what is thrown.
 */
#include "infrastructure/http/OrvaneUrlLoader.hpp"

#include "engine/net/HttpTransport.hpp"
#include "infrastructure/http/HttpError.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"

#include <fmt/core.h>

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("OrvaneUrlLoader");

}

OrvaneUrlLoader::OrvaneUrlLoader(HttpRequest request, HttpInterceptors interceptors)
    : _request(std::move(request))
    , _interceptors(std::move(interceptors))
{
}

void OrvaneUrlLoader::load(engine::Lifetime& owner, engine::HttpTransport& transport, engine::HttpCall call)
{
    // The flag is not cleared again, so a loader cannot be reused after a failed exchange either.
    if (std::exchange(_loadCalled, true)) {
        throw engine::Error("Use new instance");
    }
    // The callbacks share ownership of the loader, since its creator may drop its own pointer as
    // soon as this returns.
    const auto self = shared_from_this();
    transport.send(owner, std::move(call))
        .then(
            owner, [self](const engine::HttpReply& reply) { self->onComplete(reply); },
            [self](const engine::ErrorPtr& error) { self->onFailure(error); });
}

void OrvaneUrlLoader::onComplete(const engine::HttpReply& reply) const
{
    guard("complete", [&] {
        const HttpResponse response{.responseCode = reply.status, .data = reply.body, .responseHeaders = reply.headers};
        for (HttpInterceptor* interceptor : _interceptors) {
            if (interceptor->postResponse(_request, response) == InterceptorProcessingEnum::STOP_PROCESSING) {
                break;
            }
        }
    });
}

void OrvaneUrlLoader::onFailure(const engine::ErrorPtr& error) const
{
    // The cast gives null for an error of another type, which is then reported as an I/O error.
    const auto* failure = dynamic_cast<const engine::HttpFailure*>(error.get());
    const bool isSecurity = failure && failure->kind() == engine::HttpFailure::Kind::Security;
    const int code = isSecurity ? OrvaneErrorCodes::HTTP_SECURITY_ERROR : OrvaneErrorCodes::HTTP_IO_ERROR;
    guard(isSecurity ? "security_error" : "io_error", [&] {
        _request.failureHandler(makeHttpError(code, fmt::format("url={}, {}", _request.url, error->message())));
    });
}

/// Nothing of the event is left to do after its handler, so the exception ends here and is not logged a second time.
void OrvaneUrlLoader::guard(std::string_view eventKind, const std::function<void()>& handler) const
{
    // An exception from an interceptor ends the walk through the chain, and the failure handler is
    // not called on its account.
    try {
        handler();
    } catch (...) {
        LOG.error("Uncaught error on HTTP callback",
                  makeError(OrvaneErrorCodes::HTTP_CALLBACK_EXCEPTION,
                            fmt::format("Exception on HTTP callback (type={}, url={})", eventKind, _request.url),
                            engine::currentError()));
    }
}

}
