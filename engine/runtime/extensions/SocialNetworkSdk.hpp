#pragma once

#include "engine/core/Signal.hpp"
#include "engine/runtime/NativeExtensions.hpp"

namespace engine {

/// The social network's SDK. Its events never come inside a call.
class SocialNetworkSdk : public Extension {
public:
    static constexpr std::string_view ID = "engine.SocialNetworkSdk";

    struct Failure {
        std::string errorMessage;
        bool shouldNotifyUser = false;
        int errorCode = 0;
    };

    virtual bool isSupportedOnDevice() const = 0;
    virtual void initialise(const std::string& appId, const std::string& urlSuffix) = 0;

    /// Undoes `initialise`.
    virtual void release() = 0;

    virtual bool isAuthenticated() const = 0;
    virtual std::string accessToken() const = 0;
    virtual void logIn(const std::vector<std::string>& readPermissions) = 0;
    virtual void logOut() = 0;

    virtual void showGameRequestDialog(const std::string& title, const std::string& message) = 0;
    virtual void showPage(const std::string& pageId) = 0;

    Signal<> loggedIn;
    Signal<> loggedOut;
    Signal<> logInCancelled;
    Signal<const Failure&> logInFailed;

    /// Carries the dialog's result, in which "to" lists the recipients.
    Signal<const Json&> dialogFinished;
    Signal<> dialogCancelled;
    Signal<const Failure&> dialogFailed;
};

}
