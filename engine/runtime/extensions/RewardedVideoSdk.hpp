/*
 * Declares the interface through which an application starts a rewarded-video service, requests a
 * video and shows it. The calls return nothing, so their outcome can be followed only through the
 * signals, and a listener should be connected to `result` before `start`.
 */
#pragma once

#include "engine/core/Signal.hpp"
#include "engine/runtime/NativeExtensions.hpp"

#include <map>

namespace engine {

/// A service of videos that earn the player a reward.
class RewardedVideoSdk : public Extension {
public:
    static constexpr std::string_view ID = "engine.RewardedVideoSdk";

    enum class Result { NotStarted, CannotRequestAds, Available, NotAvailable, Error, Started, Finished, Aborted };

    struct Account {
        std::string appId;
        std::string securityToken;
        std::string userId;
    };
    using Parameters = std::map<std::string, std::string>;

    virtual void start(const Account& account, bool manualPrecaching) = 0;
    virtual void requestVideo(const Parameters& parameters) = 0;
    virtual void showVideo() = 0;

    Signal<Result> result;
    Signal<const std::string&> nativeLog;
};

}
