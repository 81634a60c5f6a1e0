#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/http/HttpInterceptor.hpp"

namespace reelhaven {

class OrvaneJson;

/// Asks for JSON, decodes an answer of status 200, and recognises the server's maintenance mode.
class JsonRequest final : public engine::Service, public HttpInterceptor {
public:
    explicit JsonRequest(OrvaneJson& json);

    void preRequest(HttpRequest& request) override;
    InterceptorProcessingEnum postResponse(const HttpRequest& request, const HttpResponse& response) override;

private:
    OrvaneJson& _json;
};

}
