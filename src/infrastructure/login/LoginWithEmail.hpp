#pragma once

#include "engine/core/Lifetime.hpp"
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

    /// Registers the device's guest and, whether or not that works, logs it in. A flow that is still waiting is joined.
    engine::Promise<> login();

    /// For a player whose account only the player can open again: opens the log-in prompt, and waits for the next
    /// log-in of any kind, the guest's included, which leaving the prompt starts.
    engine::Promise<> askToLogIn();

    /// Whether the game has asked the player to log in again, and no log-in has served since.
    bool askedToLogInAgain() const { return _askedAgain; }

    /// A log-in of another kind has served whoever waits for the flow.
    void endFlow();

    /// Logs out, if there is a session, and in again with the account. The outcome shows in popups and messages. A
    /// failure ends as the guest, but leaves a player whom the game asked to log in again at the log-in prompt.
    void loginOrvanePlayer(const std::string& email, const std::string& password);

    engine::Promise<LoginSuccess> loginWithOrvane(const std::string& email, const std::string& password);
    static void logout();
    static bool isLoggedInWithFacebook();

    /// What the player is told of a failed log-in: the server's own words if it gave any.
    static std::string textToShow(const engine::Error& error);

private:
    engine::Deferred<> waitingFlow();
    void endGuestAttempt();
    void loginAsGuest(const engine::Deferred<>& flow);
    void onGuestLoginFailed(const engine::Deferred<>& flow, const engine::ErrorPtr& error);
    void onAccountLoggedIn();
    void onAccountLoginFailed(const engine::ErrorPtr& error, bool asGuestOnFailure);
    void recover(bool asGuest);

    LoginHelper& _helper;
    std::optional<engine::Deferred<>> _guestFlow;
    bool _guestLoggingIn = false;

    /// Set where the game asks for the log-in again, so that the prompt that it opened is known as such.
    bool _askedAgain = false;

    /// The number of the guest's newest request that may give it a session.
    unsigned _guestLogIn = 0;

    /// The guest log-in under way, and the time limit that calls it off.
    engine::ChildLifetime _guestAttempt{lifetime()};
    engine::Handle _guestGiveUp;
};

}
