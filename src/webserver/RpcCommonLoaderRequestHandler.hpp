#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/events/ApplicationStatus.hpp"

namespace reelhaven {

class AuthenticatedRequest;
class JsonRequest;
struct RpcCommonLoaderRequestMessage;

/// Sends the web requests that come over the bus, unless there is no session or the application is in the background.
class RpcCommonLoaderRequestHandler final : public engine::Service {
public:
    RpcCommonLoaderRequestHandler(AuthenticatedRequest& authenticated, JsonRequest& json);

    static void wire(engine::Wiring<RpcCommonLoaderRequestHandler>& wiring);

    void handleCommonLoaderRequest(const RpcCommonLoaderRequestMessage& message);

private:
    void setUp() override;
    bool isSuspended() const;

    AuthenticatedRequest& _authenticated;
    JsonRequest& _json;
    ApplicationStatusPtr _applicationStatus;
};

}
