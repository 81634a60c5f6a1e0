/*
 * Declares the rewarded-video wrapper, which starts the device's SDK on construction and serves
 * one set of callbacks at a time. `requestVideo` comes first, and the outcome of `playVideo`
 * arrives through the callbacks given there.
 */
#pragma once

#include "engine/runtime/extensions/RewardedVideoSdk.hpp"

namespace reelhaven {

/// Starts the rewarded-video service, and requests and plays its videos.
class FyberVideoAds : public engine::Owner {
public:
    static constexpr std::string_view STATUS_VIDEO_ABORTED = "STATUS_VIDEO_ABORTED";
    static constexpr std::string_view STATUS_DAILY_LIMIT_REACHED = "STATUS_DAILY_LIMIT_REACHED";
    static constexpr std::string_view STATUS_ERROR = "STATUS_ERROR";

    using Account = engine::RewardedVideoSdk::Account;

    // Set all three: they are called unchecked, and an empty std::function throws when called.
    struct Callbacks {
        std::function<void()> loaded;
        std::function<void(std::string_view status)> error;
        std::function<void()> completed;
    };

    explicit FyberVideoAds(const Account& account, engine::RewardedVideoSdk::Parameters requestParameters = {});

    /// The callbacks take the place of those of the request before.
    void requestVideo(engine::Lifetime& owner, Callbacks callbacks);
    void playVideo();
    bool isSupported() const { return _sdk != nullptr; }

protected:
    engine::RewardedVideoSdk* sdk() const { return _sdk; }

private:
    // Null on a device without the SDK, which is what `isSupported` tests. This class does not
    // free it.
    engine::RewardedVideoSdk* _sdk;
    engine::RewardedVideoSdk::Parameters _requestParameters;
    engine::Signal<engine::RewardedVideoSdk::Result> _result;
};

}
