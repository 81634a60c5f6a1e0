#include "infrastructure/http/JsonRequest.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/core/Range.hpp"
#include "infrastructure/http/HttpError.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/logging/Secrets.hpp"
#include "infrastructure/util/OrvaneJson.hpp"

#include <fmt/core.h>

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("JsonRequest");
constexpr int HTTP_OK = 200;

/// The members of a log-in answer that hold the session key.
constexpr std::string_view SESSION_MEMBERS[]{"session", "encodedSession"};

void failUndecodable(const HttpRequest& request, const HttpResponse& response, engine::ErrorPtr cause)
{
    // The text goes to the logs, and a log-in answer that was cut short may still hold the session key.
    const std::string body = withJsonValuesMasked(response.data, SESSION_MEMBERS);
    const std::string message =
        fmt::format("Error parsing json executor. responseBody={{{}}}, dataType={{{}}}", body, response.dataType);
    request.failureHandler(makeHttpError(OrvaneErrorCodes::JSON_PARSING_ERROR, message, std::move(cause)));
    LOG.error("Invalid json: " + message);
}

/// A value outside the range that makes sense is damage like a text that is not JSON, and the reply fails with the
/// same code, so that whatever asks again after an unreadable reply asks again after this one too. The reader that
/// threw has kept what it would have set as it was.
void failOutOfRange(const HttpRequest& request, const engine::OutOfRange& damage)
{
    LOG.warn(fmt::format("Dropping a reply whose {} makes no sense: {}", damage.field(),
                         engine::numberToText(damage.value())));
    request.failureHandler(makeHttpError(OrvaneErrorCodes::JSON_PARSING_ERROR,
                                         "Error reading json executor. field={" + damage.field() + "}",
                                         engine::currentError()));
}

void failForMaintenance(const HttpRequest& request)
{
    constexpr const char* MESSAGE = "HTTP request could not be processed because server is in maintenance mode";
    request.failureHandler(makeHttpError(OrvaneErrorCodes::HTTP_MAINTENANCE_MODE, MESSAGE));
    LOG.error(MESSAGE);
}

}

JsonRequest::JsonRequest(OrvaneJson& json)
    : _json(json)
{
}

void JsonRequest::preRequest(HttpRequest& request)
{
    request.setHeader("Accept", "application/json");
}

InterceptorProcessingEnum JsonRequest::postResponse(const HttpRequest& request, const HttpResponse& response)
{
    if (response.responseCode != HTTP_OK) {
        return InterceptorProcessingEnum::CONTINUE_PROCESSING;
    }
    engine::Json decoded;
    try {
        decoded = _json.decode(response.data);
    } catch (const engine::Error&) {
        failUndecodable(request, response, engine::currentError());
        return InterceptorProcessingEnum::STOP_PROCESSING;
    }
    if (decoded["maintenance-mode"] == engine::Json(true)) {
        failForMaintenance(request);
    } else {
        try {
            request.successHandler(decoded);
        } catch (const engine::OutOfRange& damage) {
            failOutOfRange(request, damage);
        }
    }
    return InterceptorProcessingEnum::STOP_PROCESSING;
}

}
