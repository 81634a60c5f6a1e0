/*
 * Sends the stored session and the device's identity with a request, then accepts the answer only
 * if the session is still the same. preRequest leaves the key in the request's header, and
 * postResponse compares it with the one stored by then. Only after that check is a key from the
 * answer's headers stored, and the body left to the next links.
 */
#include "infrastructure/http/BootstrapWithAutoLoginRequest.hpp"

#include "infrastructure/http/AuthenticatedRequest.hpp"
#include "infrastructure/services/DevicePropertyService.hpp"
#include "infrastructure/session/SessionService.hpp"
#include "infrastructure/util/OrvaneJson.hpp"

namespace reelhaven {

BootstrapWithAutoLoginRequest::BootstrapWithAutoLoginRequest(SessionService& session, DevicePropertyService& device,
                                                             OrvaneJson& json)
    : _session(session)
    , _device(device)
    , _json(json)
{
}

std::string BootstrapWithAutoLoginRequest::clientContext() const
{
    return _json.encode(engine::Json::object({{"DEVICE_ID", _device.deviceId()}}));
}

void BootstrapWithAutoLoginRequest::preRequest(HttpRequest& request)
{
    // No session header is set here, and postResponse relies on that absence to recognise a
    // request sent without a session.
    if (!_session.sessionActive()) {
        request.setParameter(CLIENT_CONTEXT_REQUEST_PARAM, "{}");
        return;
    }
    const std::string key = _session.sessionKey().value_or("");
    request.setParameter(AuthenticatedRequest::ORVANE_SESSION_REQUEST_PARAM, key);
    request.setHeader(AuthenticatedRequest::ORVANE_SESSION_HEADER, key);
    request.setParameter(CLIENT_CONTEXT_REQUEST_PARAM, clientContext());
}

InterceptorProcessingEnum BootstrapWithAutoLoginRequest::postResponse(const HttpRequest& request,
                                                                      const HttpResponse& response)
{
    // Both the renewed key in the headers and the session and player in the body would be taken for the stored
    // session's, so the whole answer is refused here, before either is read.
    const engine::OptionalText stored = _session.sessionActive() ? _session.sessionKey() : std::nullopt;
    // Two nones are equal, so a request sent without a session passes while there is still none.
    // It is refused if a session has begun meanwhile, as is a signed request whose session has
    // ended.
    if (request.header(AuthenticatedRequest::ORVANE_SESSION_HEADER) != stored) {
        request.failureHandler(std::make_shared<AnswerForAnotherSession>());
        return InterceptorProcessingEnum::STOP_PROCESSING;
    }
    for (const engine::HttpHeader& header : response.responseHeaders) {
        // The name must match exactly, case included. Should several headers match, the last one
        // is stored last.
        if (header.name == AuthenticatedRequest::ORVANE_SESSION_HEADER) {
            _session.storeSessionDetails(header.value);
        }
    }
    return InterceptorProcessingEnum::CONTINUE_PROCESSING;
}

}
