/*
 * Drives the social network's SDK and turns its login signals into a settled promise. The _sdk
 * pointer is the switch: init sets it after a successful start and logout clears it. While it is
 * null, login, logout and user requests reject, and the popup and page calls do nothing. A login
 * is parked in _authentication until an SDK signal, or a session that already exists, settles it.
 * Finished invitation dialogs are passed to the tracking service.
 */
#include "native/NativeFacebookSDK.hpp"

#include "engine/runtime/extensions/SocialNetworkSdk.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/invitation/InvitationTrackingService.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"

#include <fmt/core.h>

namespace reelhaven {

using engine::Json;
using engine::Promise;
using engine::SocialNetworkSdk;
using namespace OrvaneErrorCodes;

namespace {

constexpr OrvaneLogger LOG("NativeFacebookSDK");

}

NativeFacebookSDK::NativeFacebookSDK(ManagedPromiseFactory& promises, GlobalVars& globalVars,
                                     engine::NativeExtensions& extensions,
                                     InvitationTrackingService& invitationTracking)
    : _promises(promises)
    , _globalVars(globalVars)
    , _extensions(extensions)
    , _invitationTracking(invitationTracking)
{
}

// Used where a promise is owed but there is no SDK. The operation serves as the promise's name and
// also ends the error text, for example operation=logout.
template <typename T>
Promise<T> NativeFacebookSDK::notInitialised(const std::string& operation)
{
    const auto result = _promises.create<T>(operation);
    result.reject(makeError(FACEBOOK_NATIVE_PLATFORM_SUPPORT_NOT_INITIALISED,
                            "Facebook support is not initialised. operation=" + operation));
    return result.promise();
}

void NativeFacebookSDK::init(const std::string& appId)
{
    // A second run would connect every signal twice, so it stops here. After logout the pointer is
    // null and init runs again.
    if (_sdk) {
        LOG.warn("Facebook support is already initialised.");
        return;
    }
    try {
        auto* sdk = _extensions.findSdk<SocialNetworkSdk>();
        if (!sdk || !sdk->isSupportedOnDevice()) {
            LOG.warn("Facebook is not supported on this device.");
            return;
        }
        sdk->initialise(appId, "");
        listenTo(*sdk);
        // Set last: if a step above throws, the pointer stays null, the adapter counts as not
        // initialised and init can be tried again.
        _sdk = sdk;
    } catch (const std::exception&) {
        LOG.warn("Unable to initialise Facebook support.", engine::currentError());
    }
}

void NativeFacebookSDK::openInviteFriendsPopup()
{
    if (_sdk) {
        _sdk->showGameRequestDialog("I love this game", "Play this game with me!");
    }
}

Promise<Json> NativeFacebookSDK::sendUserToUserRequests(const std::vector<std::string>& userIds,
                                                        const std::string& title, const std::string& message)
{
    return showRequestDialog("sendUserToUserRequests", userIds.size(), title, message);
}

Promise<Json> NativeFacebookSDK::inviteFacebookFriendsViaUserToUserRequest(const std::vector<std::string>& userIds,
                                                                           const std::string& title,
                                                                           const std::string& message)
{
    return showRequestDialog("inviteFacebookFriendsViaUserToUserRequest", userIds.size(), title, message);
}

Promise<std::string> NativeFacebookSDK::authenticate()
{
    if (!_sdk) {
        return notInitialised<std::string>("authenticate");
    }
    const bool authenticated = _sdk->isAuthenticated();
    const auto result = _promises.create<std::string>(authenticated ? "nativeFacebookSupport#authenticate"
                                                                    : "facebookSupport#authenticate");
    // Parked before the login starts, so that a signal raised during logIn already finds it.
    _authentication = result;
    // With an open session logIn is skipped; onLoggedIn resolves the promise at once with the
    // current token.
    if (authenticated) {
        onLoggedIn();
        return result.promise();
    }
    try {
        _sdk->logIn({"email"});
    } catch (const std::exception&) {
        // If a failure signal came before the throw, the slot is already empty and this call does
        // nothing.
        failAuthentication(FACEBOOK_LOGIN_FAILED, "Unable to start the Facebook login", engine::currentError());
    }
    return result.promise();
}

void NativeFacebookSDK::showAppFacebookPage()
{
    if (_sdk) {
        _sdk->showPage(_globalVars.deployment().facebookPageId);
    }
}

Promise<> NativeFacebookSDK::logout()
{
    if (!_sdk) {
        return notInitialised<void>("logout");
    }
    // The order matters: both SDK calls need the pointer, and the listeners are cut after them, so
    // a loggedOut signal raised during logOut is still logged.
    _sdk->logOut();
    _sdk->release();
    _sdk = nullptr;
    _sdkListeners.cancelAll();

    const auto result = _promises.create("facebookSupport#logout");
    result.resolve();
    return result.promise();
}

Promise<Json> NativeFacebookSDK::fetchFallbackData()
{
    // The deferred is dropped at once, so nothing here can resolve or reject the promise.
    return _promises.create<Json>("facebookSupport#fetchFallbackData").promise();
}

void NativeFacebookSDK::listenTo(SocialNetworkSdk& sdk)
{
    sdk.loggedIn.connect(_sdkListeners, [this] { onLoggedIn(); });
    sdk.loggedOut.connect(_sdkListeners, [] { LOG.info("Logged out of Facebook."); });
    sdk.logInCancelled.connect(_sdkListeners,
                               [this] { failAuthentication(FACEBOOK_LOGIN_CANCELLED, "Login cancelled by user"); });
    sdk.logInFailed.connect(_sdkListeners, [this](const SocialNetworkSdk::Failure& failure) {
        failAuthentication(FACEBOOK_LOGIN_FAILED,
                           fmt::format("error={}, notifyFacebookUser={}, errorCode={}", failure.errorMessage,
                                       failure.shouldNotifyUser, failure.errorCode));
    });

    // Dialog results have no waiting promise; they end in tracking or the log.
    sdk.dialogFinished.connect(_sdkListeners, [this](const Json& result) { onInvitationsSent(result); });
    sdk.dialogCancelled.connect(_sdkListeners, [] { LOG.warn("The invitation dialog was cancelled."); });
    sdk.dialogFailed.connect(_sdkListeners, [](const SocialNetworkSdk::Failure& failure) {
        LOG.error("The invitation dialog failed. error=" + failure.errorMessage);
    });
}

void NativeFacebookSDK::onLoggedIn()
{
    // The exchange empties the slot before resolving, so a repeated signal settles nothing twice.
    if (const auto waiting = std::exchange(_authentication, std::nullopt)) {
        waiting->resolve(_sdk->accessToken());
    }
}

// Without a waiting login nothing happens, not even a log line. The cause is optional; a cancelled
// login and an SDK failure signal give none.
void NativeFacebookSDK::failAuthentication(int code, std::string message, engine::ErrorPtr cause)
{
    if (const auto waiting = std::exchange(_authentication, std::nullopt)) {
        const engine::ErrorPtr error = makeError(code, std::move(message), std::move(cause));
        LOG.error(error->message(), error);
        waiting->reject(error);
    }
}

void NativeFacebookSDK::onInvitationsSent(const Json& result)
{
    // A result of {"to": ["12", "34"]} tracks the ids 12 and 34; a result whose "to" entry is no
    // array is ignored.
    if (const Json& recipients = result["to"]; recipients.isArray()) {
        LOG.info("Invitations were sent to " + recipients.text());
        std::vector<std::string> ids;
        for (const Json& id : recipients.items()) {
            ids.push_back(id.text());
        }
        _invitationTracking.trackInvitations(InvitationTrackingService::FACEBOOK_SOURCE, ids);
    }
}

Promise<Json> NativeFacebookSDK::showRequestDialog(const char* operation, std::size_t userCount,
                                                   const std::string& title, const std::string& message)
{
    // Both ways out reject: without the SDK with the not-initialised error under the caller's
    // operation name, otherwise with FACEBOOK_REQUEST_DIALOG_FAILED.
    if (!_sdk) {
        return notInitialised<Json>(operation);
    }
    LOG.trace(fmt::format("showRequestDialog invoked. title={}, message={}, users={}", title, message, userCount));
    const auto result = _promises.create<Json>("facebookSupport#showRequestDialog");
    result.reject(
        makeError(FACEBOOK_REQUEST_DIALOG_FAILED, "Requests to chosen users are not available on this platform"));
    return result.promise();
}

}
