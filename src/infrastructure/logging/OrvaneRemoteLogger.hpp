#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Error.hpp"
#include "engine/core/Json.hpp"

namespace engine {
class HttpTransport;
}

namespace reelhaven {

class OrvaneJson;
class OrvaneLogContext;

/// Posts every error and fatal entry to the server's error log, once it knows the host. Failures are silent.
class OrvaneRemoteLogger final : public engine::Service {
public:
    static constexpr std::size_t MAX_MESSAGE_LENGTH = 255;
    static constexpr std::size_t MAX_PAYLOAD_LENGTH = 65535;
    static constexpr std::size_t MAX_STACK_TRACE_LENGTH = MAX_PAYLOAD_LENGTH - 5000;

    OrvaneRemoteLogger(OrvaneLogContext& context, OrvaneJson& json, engine::HttpTransport& http);

    void setHost(std::string host) { _host = std::move(host); }
    void setEnabled(bool enabled) { _enabled = enabled; }

    void logRemotely(std::string_view message, const engine::ErrorPtr& error = nullptr);

private:
    void setUp() override;
    engine::Json errorLogPayload(std::string_view message, const engine::ErrorPtr& error) const;
    void send(const engine::Json& payload);

    OrvaneLogContext& _context;
    OrvaneJson& _json;
    engine::HttpTransport& _http;
    std::string _host;
    bool _enabled = true;
    bool _sending = false;
};

}
