#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Error.hpp"
#include "infrastructure/http/HttpInterceptor.hpp"

namespace reelhaven {

class DevicePropertyService;
class OrvaneJson;
class SessionService;

/// The configuration's answer to a request that carried another key than the one stored now, such as one that lands
/// after the attempt that gave up on it has logged in afresh. It speaks of another session, so none of it is applied.
class AnswerForAnotherSession final : public engine::Error {
public:
    AnswerForAnotherSession()
        : engine::Error("The configuration was asked for with another session than the one held now")
    {
    }
};

/// Lets the configuration request log a returning player in, and keeps a session that its answer renews.
class BootstrapWithAutoLoginRequest final : public engine::Service, public HttpInterceptor {
public:
    static constexpr const char* CLIENT_CONTEXT_REQUEST_PARAM = "clientContext";

    BootstrapWithAutoLoginRequest(SessionService& session, DevicePropertyService& device, OrvaneJson& json);

    /// The text by which the server recognises this device. Log-in requests carry it too.
    std::string clientContext() const;

    void preRequest(HttpRequest& request) override;

    /// Fails an answer to a request that carried another key with `AnswerForAnotherSession`.
    InterceptorProcessingEnum postResponse(const HttpRequest& request, const HttpResponse& response) override;

private:
    SessionService& _session;
    DevicePropertyService& _device;
    OrvaneJson& _json;
};

}
