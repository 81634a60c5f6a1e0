#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/http/HttpInterceptor.hpp"

namespace engine {
class HttpTransport;
}

namespace reelhaven {

class DefaultRequest;

/// Sends the requests of the web API, each through its own chain of interceptors. It has no time-out and never retries.
class OrvaneHttpClient final : public engine::Service {
public:
    OrvaneHttpClient(DefaultRequest& defaultInterceptor, engine::HttpTransport& transport);

    /// The owner's end silences the request's handlers; the request itself still goes out. A handler may be empty.
    void execute(engine::Lifetime& owner, HttpRequest request, HttpInterceptors interceptors = {});

    /// The same, for requests to the gifting service's own host.
    void callGiftingAPI(engine::Lifetime& owner, HttpRequest request, HttpInterceptors interceptors = {});

private:
    DefaultRequest& _defaultInterceptor;
    engine::HttpTransport& _transport;
};

}
