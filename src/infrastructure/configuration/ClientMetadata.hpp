#pragma once

#include <string>

namespace reelhaven {

/// Who the client says it is when it asks for its configuration.
struct ClientMetadata {
    std::string platform;
    std::string partner;
    std::string gameType;
    std::string clientId;
    std::string version;

    /// Empty on mobile.
    std::string session;

    /// Meant for logs, so it does not show the session key.
    std::string toString() const
    {
        return "ClientMetadata{_platform=" + platform + ",_gameType=" + gameType + ",_clientId=" + clientId +
               ",_version=" + version + ",_partner=" + partner + ",_session=" + (session.empty() ? "" : "***") + "}";
    }
};

}
