#pragma once

#include "engine/core/Promise.hpp"
#include "infrastructure/login/LoginMessages.hpp"

#include <optional>

namespace reelhaven {

class LoginHelper;

/// The guest flow, and the log-in with an e-mail account.
class LoginWithEmail : private engine::Owner {
public:
    explicit LoginWithEmail(LoginHelper& helper)
        : _helper(helper)
    {
    }

    /// Registers the device's guest and, whether or not that works, logs it in.
    engine::Promise<> login();

    /// Logs out and in again with the account. The outcome shows in popups and messages; a failure ends as guest.
    void loginOrvanePlayer(const std::string& email, const std::string& password);

    engine::Promise<LoginSuccess> loginWithOrvane(const std::string& email, const std::string& password);
    static void logout();
    static bool isLoggedInWithFacebook();

    /// What the player is told of a failed log-in: the server's own words if it gave any.
    static std::string textToShow(const engine::Error& error);

private:
    void loginAsGuest(const engine::Deferred<>& flow);
    void onAccountLoggedIn();
    void onAccountLoginFailed(const engine::Error& error);
    void recover();

    LoginHelper& _helper;
    std::optional<engine::Deferred<>> _guestFlow;
};

}
