#pragma once

#include "engine/core/Promise.hpp"
#include "infrastructure/login/AuthenticationFallbackService.hpp"
#include "infrastructure/login/LoginMessages.hpp"

namespace reelhaven {

class LoginHelper;

/// The social log-in: turns the guest into a Facebook account, or logs in with the one that exists.
class LoginWithFacebook : private engine::Owner {
public:
    explicit LoginWithFacebook(LoginHelper& helper)
        : _helper(helper)
    {
    }

    /// For a guest it tries the conversion first and falls back on the log-in, whose outcome then counts. A failure
    /// that takes the session away ends with the device's guest logged in again.
    engine::Promise<> login(bool guest = false);

    /// Opens the social account again once the server has forgotten its session. The network still knows the player,
    /// so this mostly needs no dialogue; if it fails, the player is asked to log in instead of becoming the guest.
    engine::Promise<> logInAgain();

    engine::Promise<LoginSuccess>
    loginWithFacebook(const std::string& accessToken,
                      const std::optional<AuthenticationFallback>& fallback = std::nullopt);

    /// Logs out of the social network, not of the game.
    void logout();

private:
    using Outcome = engine::Deferred<>;

    /// One run of the flow. The fallback's runs are steps of the first, which alone recovers the guest.
    engine::Promise<> run(bool guest);

    void convertGuest(const Outcome& outcome, const std::string& token);
    void switchToExistingAccount(const Outcome& outcome);
    void retry(const Outcome& outcome);
    void logInToGame(const Outcome& outcome, const std::string& token);

    LoginHelper& _helper;
};

}
