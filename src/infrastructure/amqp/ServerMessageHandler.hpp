#pragma once

#include <string>

namespace reelhaven {

/// Receives every update of a push connection.
class ServerMessageHandler {
public:
    virtual ~ServerMessageHandler() = default;

    virtual void onMessage(const std::string& contentType, const std::string& body) = 0;
};

}
