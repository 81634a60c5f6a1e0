#pragma once

#include "engine/core/Json.hpp"
#include "engine/core/Promise.hpp"
#include "engine/net/Form.hpp"
#include "infrastructure/login/LoginMessages.hpp"

namespace reelhaven {

/// The answer to a log-in that a later one has taken the place of. It has changed nothing.
class LogInSuperseded final : public engine::Error {
public:
    LogInSuperseded()
        : engine::Error("A later log-in has taken the place of this one")
    {
    }
};

/// Sends log-in requests, and takes over the session with which the server answers one.
class LoginHelper : private engine::Owner {
public:
    static constexpr const char* ORVANE = "ORVANE";
    static constexpr const char* FACEBOOK = "FACEBOOK";

    /// What the player is told of a log-in that the server did not answer.
    static constexpr const char* UNABLE_TO_LOG_IN = "unable to login";

    /// Clears the session first, so a failed log-in leaves the client without one. Fails with `LogInSuperseded` when
    /// another log-in or registration was sent before the answer came.
    engine::Promise<LoginSuccess> login(const std::string& provider, engine::Form fields, bool guest);

    /// Stores the key, makes the player current, applies the availability and announces the log-in.
    static LoginSuccess processSessionDetails(const engine::Json& session, const std::string& provider, bool guest);
};

}
