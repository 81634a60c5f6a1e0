/*
 * Settles a response by calling exactly one handler, then stops the chain.
 */
#include "infrastructure/http/DefaultRequest.hpp"

#include "infrastructure/http/HttpError.hpp"

namespace reelhaven {

InterceptorProcessingEnum DefaultRequest::postResponse(const HttpRequest& request, const HttpResponse& response)
{
    // The status is judged before the content type, so an error page of another type is still
    // reported by its status. Any 2xx passes, while 304 is a failure.
    if (!response.isSuccess()) {
        request.failureHandler(makeHttpError(OrvaneErrorCodes::HTTP_UNEXPECTED_RESPONSE_CODE,
                                             "Server returned HTTP Status: " + std::to_string(response.responseCode)));
    } else if (response.dataType != HttpResponse::TEXT) {
        request.failureHandler(makeHttpError(OrvaneErrorCodes::HTTP_UNEXPECTED_CONTENT_TYPE,
                                             "Invalid content-type: " + std::string(response.dataType)));
    } else {
        // The body is handed over as a text, not decoded as JSON.
        request.successHandler(response.data);
    }
    return InterceptorProcessingEnum::STOP_PROCESSING;
}

}
