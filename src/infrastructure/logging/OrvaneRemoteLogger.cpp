#include "infrastructure/logging/OrvaneRemoteLogger.hpp"

#include "engine/net/Form.hpp"
#include "engine/net/HttpTransport.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/logging/OrvaneErrorFormatter.hpp"
#include "infrastructure/logging/OrvaneLogContext.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/util/OrvaneJson.hpp"

namespace reelhaven {

namespace {

constexpr const char* ERROR_LOG_PATH = "/api/1.0/log/error";

}

OrvaneRemoteLogger::OrvaneRemoteLogger(OrvaneLogContext& context, OrvaneJson& json, engine::HttpTransport& http)
    : _context(context)
    , _json(json)
    , _http(http)
{
}

void OrvaneRemoteLogger::setUp()
{
    OrvaneLogger::addEventListener(lifetime(),
                                   [this](const OrvaneLogEvent& event) { logRemotely(event.message, event.cause); });
}

void OrvaneRemoteLogger::logRemotely(std::string_view message, const engine::ErrorPtr& error)
{
    // A contributor that logs an error itself would otherwise be asked again without end.
    if (_host.empty() || !_enabled || _sending) {
        return;
    }
    _sending = true;
    try {
        send(errorLogPayload(message, error));
    } catch (...) {
        // There is nowhere left to report this.
    }
    _sending = false;
}

engine::Json OrvaneRemoteLogger::errorLogPayload(std::string_view message, const engine::ErrorPtr& error) const
{
    engine::Json payload = _context.parameters();
    payload.set("msg", engine::utf16Prefix(message, MAX_MESSAGE_LENGTH));
    if (const auto* coded = dynamic_cast<const OrvaneError*>(error.get())) {
        payload.set("code", coded->code() ? engine::Json(*coded->code()) : engine::Json(nullptr));
    }
    if (error) {
        payload.set("stacktrace",
                    engine::utf16Prefix(OrvaneErrorFormatter::formatCause(*error), MAX_STACK_TRACE_LENGTH));
    }
    return payload;
}

void OrvaneRemoteLogger::send(const engine::Json& payload)
{
    _http.send(lifetime(), {.method = "POST",
                            .url = _host + ERROR_LOG_PATH,
                            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                            .body = engine::Form().add("ctx", _json.encode(payload)).encode()});
}

}
