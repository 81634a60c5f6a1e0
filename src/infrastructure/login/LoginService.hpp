#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/login/LoginHelper.hpp"
#include "infrastructure/login/LoginWithEmail.hpp"
#include "infrastructure/login/LoginWithFacebook.hpp"

namespace reelhaven {

/// Logs the device's guest in and any player out, and holds the flows that are built on that.
class LoginService final : public engine::Service {
public:
    LoginService();

    static LoginService& getInstance();

    engine::Promise<LoginSuccess> loginAsGuest();

    /// Opens the account of the kind last used again, for a client without a session: the device's guest logs in by
    /// itself, and so does a social account where the network still knows the player. Ends with a session.
    engine::Promise<> logInAgain();

    /// A failure changes nothing. The server's answer counts only within the time that the promise waits for it.
    engine::Promise<> logout();

    LoginWithEmail& loginWithEmail() { return _loginWithEmail; }
    LoginWithFacebook& loginWithFacebook() { return _loginWithFacebook; }

private:
    LoginHelper _helper;
    LoginWithEmail _loginWithEmail{_helper};
    LoginWithFacebook _loginWithFacebook{_helper};
};

}
