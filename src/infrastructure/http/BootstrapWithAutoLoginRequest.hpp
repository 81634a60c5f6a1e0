#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/http/HttpInterceptor.hpp"

namespace reelhaven {

class DevicePropertyService;
class OrvaneJson;
class SessionService;

/// Lets the configuration request log a returning player in, and keeps a session that its answer renews.
class BootstrapWithAutoLoginRequest final : public engine::Service, public HttpInterceptor {
public:
    static constexpr const char* CLIENT_CONTEXT_REQUEST_PARAM = "clientContext";

    BootstrapWithAutoLoginRequest(SessionService& session, DevicePropertyService& device, OrvaneJson& json);

    /// The text by which the server recognises this device. Log-in requests carry it too.
    std::string clientContext() const;

    void preRequest(HttpRequest& request) override;
    InterceptorProcessingEnum postResponse(const HttpRequest& request, const HttpResponse& response) override;

private:
    SessionService& _session;
    DevicePropertyService& _device;
    OrvaneJson& _json;
};

}
