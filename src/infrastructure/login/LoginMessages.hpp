#pragma once

#include <string>

namespace reelhaven {

/// What a log-in or a registration resolves with.
struct LoginSuccess {
    std::string name;
    std::string playerId;
    bool newPlayer = false;

    std::string toString() const
    {
        return "LoginSuccess{_name=" + name + ",_playerId=" + playerId +
               ",_newPlayer=" + (newPlayer ? "true" : "false") + "}";
    }
};

/// Sent after every successful log-in or registration.
struct LoginSuccessBroadcastMessage {
    std::string name;
    std::string playerId;
    bool newPlayer = false;
    std::string sessionKey;

    /// Leaves the session key out.
    std::string toString() const
    {
        return "LoginSuccessBroadcastMessage{_name=" + name + ",_playerId=" + playerId +
               ",_newPlayer=" + (newPlayer ? "true" : "false") + "}";
    }
};

/// Sent each time a player becomes current.
struct PlayerLoggedIn {
    std::string playerId;
};

/// Sent when the guest's log-in has failed and left the client without a session.
struct GuestLoginFailed {};

struct SessionChanged {
    std::string sessionKey;
};

}
