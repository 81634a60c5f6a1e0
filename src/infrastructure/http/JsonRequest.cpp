#include "infrastructure/http/JsonRequest.hpp"

#include "infrastructure/http/HttpError.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/util/OrvaneJson.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("JsonRequest");
constexpr int HTTP_OK = 200;

/// Where the value that starts here ends. The body is broken, so that may be at its very end.
std::size_t endOfValue(std::string_view body, std::size_t position, bool quoted)
{
    const std::string_view closers = quoted ? "\"" : ",}";
    while (position < body.size() && closers.find(body[position]) == std::string_view::npos) {
        position += body[position] == '\\' ? 2 : 1;
    }
    return std::min(position, body.size());
}

std::string withValuesMasked(std::string_view body, std::string_view quotedName)
{
    std::string masked;
    for (auto name = body.find(quotedName); name != std::string_view::npos; name = body.find(quotedName)) {
        auto start = std::min(body.find_first_not_of(": \t\r\n", name + quotedName.size()), body.size());
        const bool quoted = body.substr(start).starts_with('"');
        start += quoted ? 1 : 0;
        const auto end = endOfValue(body, start, quoted);
        masked.append(body.substr(0, start)).append(end > start ? "***" : "");
        body.remove_prefix(end);
    }
    return masked.append(body);
}

void failUndecodable(const HttpRequest& request, const HttpResponse& response, engine::ErrorPtr cause)
{
    // The text goes to the logs, and a log-in answer that was cut short may still hold the session key.
    const std::string body = withValuesMasked(withValuesMasked(response.data, R"("session")"), R"("encodedSession")");
    const std::string message =
        fmt::format("Error parsing json executor. responseBody={{{}}}, dataType={{{}}}", body, response.dataType);
    request.failureHandler(makeHttpError(OrvaneErrorCodes::JSON_PARSING_ERROR, message, std::move(cause)));
    LOG.error("Invalid json: " + message);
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
        request.successHandler(decoded);
    }
    return InterceptorProcessingEnum::STOP_PROCESSING;
}

}
