#pragma once

#include "engine/core/Json.hpp"
#include "engine/core/Promise.hpp"
#include "engine/net/Form.hpp"
#include "infrastructure/login/LoginMessages.hpp"

namespace reelhaven {

/// Sends log-in requests, and takes over the session with which the server answers one.
class LoginHelper : private engine::Owner {
public:
    static constexpr const char* ORVANE = "ORVANE";
    static constexpr const char* FACEBOOK = "FACEBOOK";

    /// Clears the session first, so a failed log-in leaves the client without one.
    engine::Promise<LoginSuccess> login(const std::string& provider, engine::Form fields, bool guest);

    /// Stores the key, makes the player current, applies the availability and announces the log-in.
    static LoginSuccess processSessionDetails(const engine::Json& session, const std::string& provider, bool guest);
};

}
