#include "infrastructure/login/LoginWithFacebook.hpp"

#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/facebook/FacebookAPI.hpp"
#include "infrastructure/facebook/FacebookMessage.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/login/LoginPopups.hpp"
#include "infrastructure/login/LoginService.hpp"
#include "infrastructure/login/LoginTypeEnum.hpp"
#include "infrastructure/login/RegistrationService.hpp"
#include "infrastructure/messages/ClientMessage.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/session/SessionService.hpp"
#include "infrastructure/storage/StorageService.hpp"
#include "infrastructure/tracking/OrvaneTrackingEvent.hpp"
#include "infrastructure/tracking/OrvaneTrackingService.hpp"

namespace reelhaven {

using engine::Json;

namespace {

constexpr OrvaneLogger LOG("LoginWithFacebook");

void track(std::string_view event)
{
    OrvaneTrackingService::getInstance().trackEvent(event);
}

void succeed(const engine::Deferred<>& outcome)
{
    track(OrvaneTrackingEvent::LOGIN_WITH_FACEBOOK_SUCCESSFUL);
    Services::storageService().store(LoginTypeEnum::LOGGED, LoginTypeEnum::WITH_FACEBOOK);
    Services::loginService().loginWithEmail().endFlow();
    Services::dispatcher().dispatch(
        ClientMessage(ClientMessage::LOGGED_IN, Json::object(), "LoginManager.loginRequestResult"));
    outcome.resolve();
}

void fail(const engine::Deferred<>& outcome)
{
    const engine::ErrorPtr error = makeError(OrvaneErrorCodes::FACEBOOK_LOGIN_FAILURE, "Facebook login failure");
    LOG.error(error->message(), error);
    track(OrvaneTrackingEvent::LOGIN_WITH_FACEBOOK_FAILED);
    Services::dispatcher().dispatch(FacebookMessage{FacebookMessage::LOGIN_FAILED});
    outcome.reject(std::make_shared<engine::Error>("facebook authenticate failed"));
}

}

engine::Promise<> LoginWithFacebook::login(bool guest)
{
    // A player whom the game asked to log in again is left at the prompt after a failure instead of being made a
    // guest; leaving the prompt is the way to play as the device's guest.
    const bool asGuestOnFailure = !Services::loginService().loginWithEmail().askedToLogInAgain();
    const engine::Promise<> outcome = run(guest);
    // A "FACEBOOK" log-in clears the session before its request, so a flow that fails to the end may leave none. The
    // device's guest then logs in again and plays on with its chips, as after a failed e-mail log-in.
    outcome.fail(lifetime(), [this, asGuestOnFailure] {
        if (asGuestOnFailure && !Services::sessionService().sessionActive()) {
            Services::loginService().loginWithEmail().login().then(
                lifetime(), [] { Services::playerService().requestLatestBalance(); });
        }
    });
    return outcome;
}

engine::Promise<> LoginWithFacebook::logInAgain()
{
    const Outcome outcome;
    run(false).then(
        lifetime(), [outcome] { outcome.resolve(); },
        [this, outcome] { outcome.follow(lifetime(), Services::loginService().loginWithEmail().askToLogIn()); });
    return outcome.promise();
}

engine::Promise<> LoginWithFacebook::run(bool guest)
{
    const Outcome outcome;
    // Only a session can be converted. A player who has none, such as one asked to log in again, logs in directly.
    const bool convert = guest && Services::sessionService().sessionActive();
    if (guest && !convert) {
        // The prompt closes as it would after a conversion.
        outcome.promise().then(lifetime(), [] { LoginPopups::close(PopupManager::LOGIN_GUEST); });
    }
    const auto onAuthenticated = [this, outcome, convert](const std::string& token) {
        if (convert) {
            convertGuest(outcome, token);
        } else {
            logInToGame(outcome, token);
        }
    };
    FacebookAPI& facebook = Services::facebookAPI();
    facebook.init(Services::globalVars().facebookAppId());
    facebook.authenticate().then(lifetime(), onAuthenticated, [outcome] { fail(outcome); });
    return outcome.promise();
}

engine::Promise<LoginSuccess>
LoginWithFacebook::loginWithFacebook(const std::string& accessToken,
                                     const std::optional<AuthenticationFallback>& fallback)
{
    engine::Form fields{{"gameType", Services::globalVars().gameType()}, {"accessToken", accessToken}};
    fields.add("fallback", Services::authenticationFallbackService().generateFallbackPayload(fallback));
    return _helper.login(LoginHelper::FACEBOOK, std::move(fields), false);
}

void LoginWithFacebook::logout()
{
    Services::facebookAPI().logout().then(
        lifetime(), [] { Services::dispatcher().dispatch(FacebookMessage{FacebookMessage::LOGGED_OUT}); });
}

void LoginWithFacebook::convertGuest(const Outcome& outcome, const std::string& token)
{
    const auto onConverted = [outcome, token] {
        LoginPopups::close(PopupManager::LOGIN_GUEST);
        Services::dispatcher().dispatch(
            FacebookMessage{FacebookMessage::GUEST_ACCOUNT_CONVERTED, Json::object({{"token", token}})});
        outcome.resolve();
    };
    Services::registrationService().convertGuestPlayAccountToFacebookAccount(token).then(
        lifetime(), onConverted, [this, outcome] { switchToExistingAccount(outcome); });
}

void LoginWithFacebook::switchToExistingAccount(const Outcome& outcome)
{
    const auto onFailure = [this, outcome] { retry(outcome); };
    const auto onLoggedIn = [outcome] {
        LoginPopups::close(PopupManager::LOGIN_GUEST);
        Services::playerService().requestLatestBalance();
        outcome.resolve();
    };
    const auto onLoggedOut = [this, onLoggedIn, onFailure] { run(false).then(lifetime(), onLoggedIn, onFailure); };
    Services::loginService().logout().then(lifetime(), onLoggedOut, onFailure);
}

void LoginWithFacebook::retry(const Outcome& outcome)
{
    LoginPopups::reactivate(PopupManager::LOGIN_GUEST);
    const engine::Promise<> logIn = run(false);
    // A player who is in the social account now has no guest to convert, so the prompt goes as after any log-in.
    logIn.then(lifetime(), [] { LoginPopups::close(PopupManager::LOGIN_GUEST); });
    outcome.follow(lifetime(), logIn);
}

void LoginWithFacebook::logInToGame(const Outcome& outcome, const std::string& token)
{
    track(OrvaneTrackingEvent::LOGIN_CONVERTING_GUEST_TO_FACEBOOK_SUCCESSFUL);
    loginWithFacebook(token).then(
        lifetime(), [outcome] { succeed(outcome); }, [outcome] { fail(outcome); });
}

}
