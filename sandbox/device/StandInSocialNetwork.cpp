/*
 * Simulates logging in and sending game requests: show() notes what was opened, a timer stands for
 * the player's time in the dialog, and `outcome` then selects the signal. Since `outcome` is read
 * when the timer ends, a test can still change it while a dialog is open.
 */
#include "sandbox/device/StandInSocialNetwork.hpp"

#include "engine/core/Loop.hpp"

namespace sandbox {

namespace {

constexpr engine::Seconds DIALOG_TIME = 0.5s;

engine::SocialNetworkSdk::Failure outage()
{
    return {.errorMessage = "The social network is not available", .shouldNotifyUser = true, .errorCode = 2};
}

}

void StandInSocialNetwork::initialise(const std::string& appId, const std::string&)
{
    _appId = appId;
}

void StandInSocialNetwork::logIn(const std::vector<std::string>& readPermissions)
{
    // This comes before the timer because show() throws if the SDK is not initialised, and then no
    // login may be pending. The permissions "email" and "friends" are noted as "logIn
    // email,friends".
    show("logIn " + engine::join(readPermissions, ","));
    engine::after(lifetime(), DIALOG_TIME, [this] {
        if (outcome == Outcome::Accept) {
            _authenticated = true;
            loggedIn.emit();
        } else if (outcome == Outcome::Cancel) {
            logInCancelled.emit();
        } else {
            logInFailed.emit(outage());
        }
    });
}

void StandInSocialNetwork::logOut()
{
    // The state changes at once, so accessToken() is already empty when loggedOut is emitted on
    // the next frame.
    _authenticated = false;
    engine::nextFrame(lifetime(), [this] { loggedOut.emit(); });
}

void StandInSocialNetwork::showGameRequestDialog(const std::string& title, const std::string& message)
{
    show("gameRequest " + title + "|" + message);
    engine::after(lifetime(), DIALOG_TIME, [this] {
        if (outcome == Outcome::Accept) {
            // An empty list gives an object without "to", which differs from one with an empty
            // "to" array.
            dialogFinished.emit(recipients.empty() ? engine::Json::object()
                                                   : engine::Json::object({{"to", recipients}}));
        } else if (outcome == Outcome::Cancel) {
            dialogCancelled.emit();
        } else {
            dialogFailed.emit(outage());
        }
    });
}

void StandInSocialNetwork::showPage(const std::string& pageId)
{
    show("page " + pageId);
}

void StandInSocialNetwork::show(std::string description)
{
    if (!_appId) {
        throw engine::Error("The social network's SDK is not initialised");
    }
    _shown.push_back(std::move(description));
}

}
