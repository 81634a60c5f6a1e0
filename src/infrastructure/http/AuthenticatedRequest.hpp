#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/http/HttpInterceptor.hpp"

namespace reelhaven {

class SessionService;

/// Adds the session to a request, and turns the status 401 into a lost session.
class AuthenticatedRequest final : public engine::Service, public HttpInterceptor {
public:
    static constexpr const char* ORVANE_SESSION_HEADER = "O-Session";
    static constexpr const char* ORVANE_SESSION_REQUEST_PARAM = "session";

    explicit AuthenticatedRequest(SessionService& session);

    void preRequest(HttpRequest& request) override;
    InterceptorProcessingEnum postResponse(const HttpRequest& request, const HttpResponse& response) override;

    /// For a call that bypasses the chain: adds the stored key, whether or not it is a session, and notes it on the
    /// request by whose outcome the answer is judged, so that a refusal of that key is known as one.
    void signRequest(engine::HttpCall& call, HttpRequest& outcome) const;

private:
    SessionService& _session;
};

}
