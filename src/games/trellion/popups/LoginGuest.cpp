/*
 * Runs the prompt that lets a guest log in by e-mail or Facebook, and tracks each choice. The
 * e-mail route opens another popup on top, while the Facebook route puts this one to sleep until a
 * failed log-in wakes it. Closing it without an active session starts a guest session.
 */
#include "games/trellion/popups/LoginGuest.hpp"

#include "games/trellion/popups/PopupManager.hpp"
#include "infrastructure/facebook/FacebookMessage.hpp"
#include "infrastructure/login/LoginService.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/session/SessionService.hpp"
#include "infrastructure/tracking/OrvaneTrackingService.hpp"
#include "infrastructure/tracking/RHOrvaneTrackerEvents.hpp"

namespace reelhaven {
namespace {

// The flag lives in the services context rather than in a popup, so it outlasts each popup that
// sets it.
struct GuestPrompt {
    bool showed = false;
};

}

void LoginGuest::markShowed()
{
    Services::context().instance<GuestPrompt>().showed = true;
}

bool LoginGuest::showed()
{
    return Services::context().instance<GuestPrompt>().showed;
}

void LoginGuest::setup()
{
    Popup::setup();
    Services::bus().on<FacebookMessage>(lifetime(), FacebookMessage::LOGIN_FAILED,
                                        [this](const FacebookMessage& message) { onLoginFail(message); });
    addListeners();
}

void LoginGuest::addListeners()
{
    closeOn(BUTTON_CLOSE);
    closeOn(BUTTON_LATER);
    onTriggered(BUTTON_ORVANE, [this] { onOrvane(); });
    onTriggered(BUTTON_FACEBOOK, [this] { onFacebook(); });
}

// This popup stays open below the e-mail step, so going back from there returns to it.
void LoginGuest::onOrvane()
{
    OrvaneTrackingService::getInstance().trackEvent(RHOrvaneTrackerEvents::LOGIN_POPUP_ORVANE_BUTTON);
    PopupManager::getInstance().addPopup(PopupManager::ENTER_ORVANE_PLAYER_EMAIL);
}

void LoginGuest::onFacebook()
{
    OrvaneTrackingService::getInstance().trackEvent(RHOrvaneTrackerEvents::LOGIN_POPUP_FACEBOOK_BUTTON);
    // Sleep comes before the log-in starts; a failure reported at once would otherwise be undone
    // by this call.
    setActive(false);
    Services::loginService().loginWithFacebook().login(true);
}

void LoginGuest::close()
{
    OrvaneTrackingService::getInstance().trackEvent(RHOrvaneTrackerEvents::LOGIN_POPUP_CLOSED);
    Popup::close();
    // A player who was asked to log in again and leaves without doing so has chosen to play as the device's guest.
    if (!Services::sessionService().sessionActive()) {
        Services::loginService().loginWithEmail().login();
    }
}

void LoginGuest::onLoginFail(const FacebookMessage&)
{
    // The failure message itself is not shown here; the player can simply choose again.
    setActive(true);
}

}
