#pragma once

#include "engine/core/Clock.hpp"
#include "engine/core/Error.hpp"
#include "engine/core/Text.hpp"

namespace engine {

enum class PushStatus { Disconnected, Connecting, Streaming, Polling, Stalled };

/// The status in capitals, such as "STREAMING".
std::string_view nameOf(PushStatus status);

/// Where a push server is, and how long to wait between attempts to reach it.
struct PushSettings {
    std::string server;
    int port = 0;
    std::string protocol = "http";
    std::string adapterSet;
    Seconds retryTimeout = 5s;

    /// Throws an Error unless the protocol is "http" or "https".
    void checkProtocol() const;
};

/// Something that went wrong on a push connection. Whether the connection survives it shows in its status.
struct PushError {
    enum class Kind { Server, Data, ControlConnection, ConnectionDrop };

    Kind kind;

    /// For a drop, the number that the server gives as its cause.
    std::string detail;

    /// For a data error, the error itself, which also tells where the client found the fault.
    ErrorPtr error;
};

std::string_view nameOf(PushError::Kind kind);

}
