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

    /// A failure changes nothing.
    engine::Promise<> logout();

    LoginWithEmail& loginWithEmail() { return _loginWithEmail; }
    LoginWithFacebook& loginWithFacebook() { return _loginWithFacebook; }

private:
    LoginHelper _helper;
    LoginWithEmail _loginWithEmail{_helper};
    LoginWithFacebook _loginWithFacebook{_helper};
};

}
