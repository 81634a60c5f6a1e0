/*
 * Signs requests with the stored session key and watches the answers for a refusal of it. The key
 * set in the header on the way out is read back from the same request when the answer comes, so a
 * refusal is reported for the key that was sent, even if another is stored by then.
 */
#include "infrastructure/http/AuthenticatedRequest.hpp"

#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/session/SessionService.hpp"

namespace reelhaven {
namespace {

constexpr int HTTP_UNAUTHORIZED = 401;

}

AuthenticatedRequest::AuthenticatedRequest(SessionService& session)
    : _session(session)
{
}

void AuthenticatedRequest::preRequest(HttpRequest& request)
{
    // Without an active session the request goes out unsigned, and postResponse then finds no key
    // on it.
    if (!_session.sessionActive()) {
        return;
    }
    const std::string key = _session.sessionKey().value_or("");
    request.setHeader(ORVANE_SESSION_HEADER, key);
    // A POST carries the key in its header alone; other methods repeat it as a parameter.
    if (request.method != HttpRequest::POST) {
        request.setParameter(ORVANE_SESSION_REQUEST_PARAM, key);
    }
}

InterceptorProcessingEnum AuthenticatedRequest::postResponse(const HttpRequest& request, const HttpResponse& response)
{
    if (response.responseCode != HTTP_UNAUTHORIZED) {
        return InterceptorProcessingEnum::CONTINUE_PROCESSING;
    }
    // The loss is known before the caller hears of the refusal, so that the caller can tell it from other failures.
    _session.reportLost(request.header(ORVANE_SESSION_HEADER));
    // The failure handler has been called here, so the chain must stop, or a later link would call
    // a handler a second time.
    request.failureHandler(makeError(OrvaneErrorCodes::SESSION_LOST, "Request rejected by server - no session"));
    return InterceptorProcessingEnum::STOP_PROCESSING;
}

void AuthenticatedRequest::signRequest(engine::HttpCall& call, HttpRequest& outcome) const
{
    const std::string key = _session.sessionKey().value_or("");
    // This appends to the call, while the line below replaces the key noted on the outcome.
    call.headers.push_back({ORVANE_SESSION_HEADER, key});
    outcome.setHeader(ORVANE_SESSION_HEADER, key);
}

}
