/*
 * Declares an adapter with one SDK pointer, one set of signal connections and one place for a
 * waiting login. Call init first; it reports a missing or failing SDK only in the log, so callers
 * learn of it from the rejected promises. The SDK object is borrowed from the extensions and is
 * never deleted here.
 */
#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/facebook/FacebookAPI.hpp"

namespace engine {
class NativeExtensions;
class SocialNetworkSdk;
}

namespace reelhaven {

class GlobalVars;
class InvitationTrackingService;
class ManagedPromiseFactory;

/// The client's use of the social network, over the device's SDK.
class NativeFacebookSDK final : public engine::Service, public FacebookAPI {
public:
    NativeFacebookSDK(ManagedPromiseFactory& promises, GlobalVars& globalVars, engine::NativeExtensions& extensions,
                      InvitationTrackingService& invitationTracking);

    void init(const std::string& appId) override;
    void openInviteFriendsPopup() override;

    /// The mobile builds have no dialog for these two, so they fail at once.
    engine::Promise<engine::Json> sendUserToUserRequests(const std::vector<std::string>& userIds,
                                                         const std::string& title, const std::string& message) override;
    engine::Promise<engine::Json> inviteFacebookFriendsViaUserToUserRequest(const std::vector<std::string>& userIds,
                                                                            const std::string& title,
                                                                            const std::string& message) override;

    // Resolves with the access token; rejects when the login is cancelled, fails or cannot start.
    engine::Promise<std::string> authenticate() override;
    void showAppFacebookPage() override;
    // Also ends the use of the SDK: init must run again before the next login.
    engine::Promise<> logout() override;

    /// Never settles: the client keeps no fallback data.
    engine::Promise<engine::Json> fetchFallbackData() override;

private:
    void listenTo(engine::SocialNetworkSdk& sdk);
    void onLoggedIn();
    void failAuthentication(int code, std::string message, engine::ErrorPtr cause = nullptr);
    void onInvitationsSent(const engine::Json& result);
    engine::Promise<engine::Json> showRequestDialog(const char* operation, std::size_t userCount,
                                                    const std::string& title, const std::string& message);

    // Defined in the source file, so it can be used only there.
    template <typename T>
    engine::Promise<T> notInitialised(const std::string& operation);

    ManagedPromiseFactory& _promises;
    GlobalVars& _globalVars;
    engine::NativeExtensions& _extensions;
    InvitationTrackingService& _invitationTracking;

    /// Null while the adapter is not initialised.
    engine::SocialNetworkSdk* _sdk = nullptr;
    // Tied to this object's lifetime, and cancelled earlier by logout, since some handlers capture
    // this.
    engine::ChildLifetime _sdkListeners{lifetime()};
    // Filled by authenticate; whoever settles it empties it first, so it is settled once.
    std::optional<engine::Deferred<std::string>> _authentication;
};

}
