#pragma once

#include "infrastructure/http/HttpRequest.hpp"

namespace reelhaven {

enum class InterceptorProcessingEnum { CONTINUE_PROCESSING, STOP_PROCESSING };

/// An exchange that has completed, whatever its status.
struct HttpResponse {
    static constexpr std::string_view TEXT = "text";

    int responseCode = 0;
    std::string_view dataType = TEXT;
    std::string data;
    engine::HttpHeaders responseHeaders;

    bool isSuccess() const { return responseCode / 100 == 2; }
};

/// One link of a request's chain. It keeps nothing of a request, so one object serves them all.
class HttpInterceptor {
public:
    virtual ~HttpInterceptor() = default;

    /// May change the headers and the parameters.
    virtual void preRequest(HttpRequest& request) = 0;

    /// An interceptor that stops the processing has called one of the request's handlers.
    virtual InterceptorProcessingEnum postResponse(const HttpRequest& request, const HttpResponse& response) = 0;
};

using HttpInterceptors = std::vector<HttpInterceptor*>;

}
