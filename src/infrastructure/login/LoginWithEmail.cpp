#include "infrastructure/login/LoginWithEmail.hpp"

#include "engine/core/Loop.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/OrvaneErrorCodes.hpp"
#include "infrastructure/login/LoginHelper.hpp"
#include "infrastructure/login/LoginMessages.hpp"
#include "infrastructure/login/LoginPopups.hpp"
#include "infrastructure/login/LoginService.hpp"
#include "infrastructure/login/LoginTypeEnum.hpp"
#include "infrastructure/login/RegistrationService.hpp"
#include "infrastructure/messages/ClientMessage.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/session/SessionService.hpp"
#include "infrastructure/storage/StorageService.hpp"
#include "infrastructure/tracking/OrvaneTrackingEvent.hpp"
#include "infrastructure/tracking/OrvaneTrackingService.hpp"

#include <utility>

namespace reelhaven {

using engine::ErrorPtr;

namespace {

/// How long a guest log-in may take, registration included. Later callers join the one under way, so one whose
/// server never answers must not keep them all waiting.
constexpr engine::Seconds GUEST_LOGIN_LIMIT{30};

engine::Promise<LoginSuccess> registerGuest()
{
    try {
        return Services::registrationService().registerGuestPlayAccount("GUEST", "default");
    } catch (const std::exception&) {
        return engine::Promise<LoginSuccess>::rejected(engine::currentError());
    }
}

}

engine::Promise<> LoginWithEmail::login()
{
    const engine::Deferred<> flow = waitingFlow();
    // A guest who is logging in already serves this caller too, and a second log-in would only race the first.
    if (!std::exchange(_guestLoggingIn, true)) {
        _guestAttempt.cancelAll();
        const auto registration = registerGuest();
        // Numbered before the outcome is listened to, which may come at once.
        _guestLogIn = Services::sessionService().newestLogIn();
        registration.always(_guestAttempt, [this, flow] {
            // A log-in sent meanwhile serves the flow, and a guest log-in now would take its place.
            if (Services::sessionService().isNewestLogIn(_guestLogIn)) {
                loginAsGuest(flow);
            } else {
                endGuestAttempt();
            }
        });
        _guestGiveUp = engine::after(lifetime(), GUEST_LOGIN_LIMIT, [this, flow] {
            // Whatever the attempt still hears comes too late to count. A session that it brought now would close the
            // popup that the failure opens, and would stand in for a start-up that has not succeeded.
            _guestAttempt.cancelAll();
            Services::sessionService().dropLogIn(_guestLogIn);
            onGuestLoginFailed(
                flow, makeError(OrvaneErrorCodes::PROMISE_TIMED_OUT, "The guest log-in got no answer in time"));
        });
    }
    return flow.promise();
}

engine::Promise<> LoginWithEmail::askToLogIn()
{
    const engine::Deferred<> flow = waitingFlow();
    _askedAgain = true;
    PopupManager::whenInstalled(lifetime(),
                                [](PopupManager& popups) { popups.addPopupOnce(PopupManager::LOGIN_GUEST); });
    return flow.promise();
}

void LoginWithEmail::endFlow()
{
    // The guest log-in still under way has lost its point. Its answer no longer counts, and a later flow starts afresh.
    endGuestAttempt();
    _askedAgain = false;
    if (const auto flow = std::exchange(_guestFlow, std::nullopt)) {
        flow->resolve();
    }
}

void LoginWithEmail::endGuestAttempt()
{
    _guestAttempt.cancelAll();
    _guestGiveUp.cancel();
    _guestLoggingIn = false;
}

engine::Deferred<> LoginWithEmail::waitingFlow()
{
    if (!_guestFlow || !_guestFlow->pending()) {
        _guestFlow = engine::Deferred<>();
    }
    return *_guestFlow;
}

void LoginWithEmail::loginOrvanePlayer(const std::string& email, const std::string& password)
{
    // A player whom the game asked to log in again came for the account, and a failure must not make a guest of them.
    // Whether there is a session says nothing of this: it is also gone while any log-in, a guest's included, waits.
    const bool asGuestOnFailure = !_askedAgain;
    const auto onLoggedOut = [this, email, password, asGuestOnFailure] {
        // This log-in takes the place of a guest log-in under way, which will hear nothing more. A failure then starts
        // the guest afresh instead of joining an attempt that can no longer end.
        endGuestAttempt();
        loginWithOrvane(email, password)
            .then(lifetime(), [this] { onAccountLoggedIn(); })
            .fail(lifetime(),
                  [this, asGuestOnFailure](const ErrorPtr& error) { onAccountLoginFailed(error, asGuestOnFailure); });
    };
    // Nothing is said of a log-out that failed or got no answer: the password can simply be sent again.
    const auto onLogOutFailed = [this, asGuestOnFailure](const ErrorPtr&) { recover(asGuestOnFailure); };
    // Without a session there is nothing to end, and a server may refuse a log-out that names none.
    if (!Services::sessionService().sessionActive()) {
        onLoggedOut();
        return;
    }
    Services::loginService().logout().then(lifetime(), onLoggedOut, onLogOutFailed);
}

engine::Promise<LoginSuccess> LoginWithEmail::loginWithOrvane(const std::string& email, const std::string& password)
{
    return _helper.login(LoginHelper::ORVANE, {{"email", email}, {"password", password}}, false);
}

void LoginWithEmail::logout()
{
    Services::loginService().logout();
}

bool LoginWithEmail::isLoggedInWithFacebook()
{
    return Services::globalVars().platform() == PlatformEnum::FACEBOOK_CANVAS ||
           Services::storageService().retrieve(LoginTypeEnum::LOGGED) == LoginTypeEnum::WITH_FACEBOOK;
}

std::string LoginWithEmail::textToShow(const engine::Error& error)
{
    constexpr std::string_view MARK = "error=";
    const std::string& message = error.message();
    const std::size_t mark = message.find(MARK);
    if (mark == std::string::npos) {
        return message;
    }
    const std::string rest = message.substr(mark + MARK.size());
    return rest.substr(0, rest.find(')'));
}

void LoginWithEmail::loginAsGuest(const engine::Deferred<>& flow)
{
    Services::dispatcher().dispatch(ClientMessage(ClientMessage::GUEST_REGISTRATION_SUCCESS));
    const auto onLoggedIn = [this, flow] {
        _guestGiveUp.cancel();
        _guestLoggingIn = false;
        _askedAgain = false;
        Services::storageService().store(LoginTypeEnum::LOGGED, LoginTypeEnum::AS_GUEST);
        flow.resolve();
    };
    const auto onFailed = [this, flow](const ErrorPtr& error) {
        if (Services::sessionService().isNewestLogIn(_guestLogIn)) {
            _guestGiveUp.cancel();
            onGuestLoginFailed(flow, error);
        } else {
            // Another log-in took this one's place, and it settles the flow.
            endGuestAttempt();
        }
    };
    const auto logIn = Services::loginService().loginAsGuest();
    _guestLogIn = Services::sessionService().newestLogIn();
    logIn.then(_guestAttempt, onLoggedIn, onFailed);
}

void LoginWithEmail::onGuestLoginFailed(const engine::Deferred<>& flow, const ErrorPtr& error)
{
    _guestLoggingIn = false;
    flow.reject(error);
    // Whoever ran the flow, the player could do nothing more without a session.
    if (!Services::sessionService().sessionActive()) {
        Services::dispatcher().dispatch(GuestLoginFailed{});
    }
}

void LoginWithEmail::onAccountLoggedIn()
{
    OrvaneTrackingService::getInstance().trackEvent(OrvaneTrackingEvent::LOGIN_WITH_ORVANE_SUCCESSFUL);
    Services::storageService().store(LoginTypeEnum::LOGGED, LoginTypeEnum::WITH_EMAIL);

    // The shell may still be waiting for its guest, and this log-in serves as well.
    endFlow();
    LoginPopups::close(PopupManager::LOGIN_GUEST);
    LoginPopups::close(PopupManager::ENTER_ORVANE_PLAYER_EMAIL);
    LoginPopups::close(PopupManager::ENTER_ORVANE_PLAYER_PASS);
    Services::dispatcher().dispatch(ClientMessage(ClientMessage::LOGGED_IN, engine::Json::object()));
}

void LoginWithEmail::onAccountLoginFailed(const ErrorPtr& error, bool asGuestOnFailure)
{
    // Another log-in sent meanwhile has the last word.
    if (dynamic_cast<const LogInSuperseded*>(error.get())) {
        return;
    }
    OrvaneTrackingService::getInstance().trackEvent(OrvaneTrackingEvent::LOGIN_WITH_ORVANE_FAILED);
    LoginPopups::showError(textToShow(*error));
    recover(asGuestOnFailure);
}

void LoginWithEmail::recover(bool asGuest)
{
    LoginPopups::reactivate(PopupManager::ENTER_ORVANE_PLAYER_PASS);
    if (asGuest) {
        login();
    }
}

}
