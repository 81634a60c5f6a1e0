#pragma once

#include <string>

namespace reelhaven {

/// Receives every update of a push connection.
class ServerMessageHandler {
public:
    virtual ~ServerMessageHandler() = default;

    /// False when the update could not be used. Since later updates leave out what has not changed, the connection then
    /// has the item sent afresh.
    virtual bool onMessage(const std::string& contentType, const std::string& body) = 0;
};

}
