/*
 * Connects the device's rewarded-video SDK to the callbacks of the current request. The
 * constructor looks the SDK up and starts it, and relays its results into the object's own signal.
 * `requestVideo` hooks `report` onto that signal, which turns a result into one of the callbacks.
 * They stay connected after loading, so `playVideo` takes none of its own.
 */
#include "infrastructure/monetization/fyber/FyberVideoAds.hpp"

#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {

using engine::RewardedVideoSdk;
using Result = RewardedVideoSdk::Result;

namespace {

constexpr OrvaneLogger LOG("FyberVideoAds");

constexpr std::string_view NOT_SUPPORTED = "Fyber is not supported";

void report(const FyberVideoAds::Callbacks& callbacks, Result result)
{
    switch (result) {
    case Result::NotStarted:
    case Result::CannotRequestAds:
    case Result::Error:
        return callbacks.error(FyberVideoAds::STATUS_ERROR);
    case Result::Available:
        return callbacks.loaded();
    case Result::NotAvailable:
        return callbacks.error(FyberVideoAds::STATUS_DAILY_LIMIT_REACHED);
    case Result::Finished:
        return callbacks.completed();
    case Result::Aborted:
        return callbacks.error(FyberVideoAds::STATUS_VIDEO_ABORTED);
    // The start of playback calls nothing; its end is reported by Finished or Aborted.
    case Result::Started:
        break;
    }
}

}

FyberVideoAds::FyberVideoAds(const Account& account, RewardedVideoSdk::Parameters requestParameters)
    : _sdk(Services::context().get<engine::NativeExtensions>().findSdk<RewardedVideoSdk>())
    , _requestParameters(std::move(requestParameters))
{
    if (_sdk) {
        // Relaying through `_result` lets a new request drop the old callbacks without cutting the
        // link to the SDK.
        _sdk->result.connect(lifetime(), [this](Result result) { _result.emit(result); });
        _sdk->start(account, true);
    }
}

void FyberVideoAds::requestVideo(engine::Lifetime& owner, Callbacks callbacks)
{
    if (!isSupported()) {
        // None of the callbacks runs in this case, so a caller that waits for one has to check
        // `isSupported` first.
        LOG.warn(NOT_SUPPORTED);
        return;
    }
    // Cleared before connecting, or one result would run the callbacks of both requests.
    _result.disconnectAll();
    _result.connect(owner, std::bind_front(report, std::move(callbacks)));
    _sdk->requestVideo(_requestParameters);
}

void FyberVideoAds::playVideo()
{
    if (isSupported()) {
        _sdk->showVideo();
    } else {
        LOG.warn(NOT_SUPPORTED);
    }
}

}
