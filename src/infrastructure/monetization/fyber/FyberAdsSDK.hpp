/*
 * Holds the rewarded-video object behind one shared access point. `init` creates it, and until
 * then `isVideoSupported` is false.
 */
#pragma once

#include "infrastructure/monetization/fyber/FyberVideoAds.hpp"

namespace reelhaven {

/// The application's way to the rewarded-video service.
class FyberAdsSDK final {
public:
    static constexpr std::string_view STATUS_VIDEO_ABORTED = FyberVideoAds::STATUS_VIDEO_ABORTED;
    static constexpr std::string_view STATUS_DAILY_LIMIT_REACHED = FyberVideoAds::STATUS_DAILY_LIMIT_REACHED;
    static constexpr std::string_view STATUS_ERROR = FyberVideoAds::STATUS_ERROR;

    FyberAdsSDK();

    static FyberAdsSDK& getInstance();

    // A repeated call destroys the earlier object, so pointers taken from `video` before it must
    // not be used again.
    void init(const FyberVideoAds::Account& account) { _video = std::make_unique<FyberVideoAds>(account); }
    /// Null before `init`.
    FyberVideoAds* video() const { return _video.get(); }
    bool isVideoSupported() const { return _video && _video->isSupported(); }

private:
    std::unique_ptr<FyberVideoAds> _video;
};

}
