#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/http/HttpInterceptor.hpp"

namespace reelhaven {

/// Closes every chain: a response that nobody has claimed is a success with its text, or a failure with its status.
class DefaultRequest final : public engine::Service, public HttpInterceptor {
public:
    void preRequest(HttpRequest&) override {}
    InterceptorProcessingEnum postResponse(const HttpRequest& request, const HttpResponse& response) override;
};

}
