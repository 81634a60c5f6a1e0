/*
 * Composes one URL per tracked event from the settings, the player id and a running number, and
 * keeps only the latest. enableTracking and setplayerId replace the stored values, and trackEvent
 * reads them as they are at that moment, so both belong before the first event that should carry
 * them.
 */
#include "infrastructure/tracking/OrvaneTrackingService.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/logging/Secrets.hpp"
#include "infrastructure/services/SoleInstance.hpp"

#include <fmt/core.h>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("OrvaneTrackingService");

}

// Refuses a second tracker, which would number its events from 1 again.
OrvaneTrackingService::OrvaneTrackingService()
{
    if (soleInstanceExists<OrvaneTrackingService>()) {
        throw engine::Error("Singleton... Please use getInstance.");
    }
}

OrvaneTrackingService& OrvaneTrackingService::getInstance()
{
    return soleInstance<OrvaneTrackingService>();
}

void OrvaneTrackingService::enableTracking(Settings settings)
{
    _settings = std::move(settings);
    // Logs from _settings, as the argument has been moved from. The device id is masked first.
    LOG.trace(fmt::format(
        "setGlobalVars invoked. enabled={}, trackerUrl={}, deviceId={}, trackingId={}, platformName={}, version={}",
        _settings.enabled, _settings.trackerUrl.value_or("null"), masked(_settings.deviceId),
        _settings.trackingId.value_or("null"), _settings.platformName.value_or("null"),
        _settings.version.value_or("null")));
}

void OrvaneTrackingService::setplayerId(engine::OptionalText playerId)
{
    _playerId = std::move(playerId);
    LOG.trace("setplayerId invoked. playerId=" + _playerId.value_or("null"));
}

void OrvaneTrackingService::trackEvent(std::string_view name, const engine::Json::Array& extras)
{
    // What is not set is written as the word "null", so its field stays in the URL. Only the
    // device id, when absent or empty, drops its field.
    std::string url = _settings.trackerUrl.value_or("null") + "?trackingId=" + _settings.trackingId.value_or("null");
    if (_settings.deviceId && !_settings.deviceId->empty()) {
        url += "&deviceId=" + *_settings.deviceId;
    }
    // The count goes up before it is written, so the first event has id 1.
    url += fmt::format("&playerid={}&platform={}&version={}&id={}&evt={}&ts={}", _playerId.value_or("null"),
                       _settings.platformName.value_or("null"), _settings.version.value_or("null"), ++_eventCount, name,
                       engine::numberToText(engine::epochMillis()));
    // Extras of 7, none and 9 add &a1=7&a3=9.
    for (std::size_t index = 0; index < extras.size(); ++index) {
        if (!extras[index].isNone()) {
            url += fmt::format("&a{}={}", index + 1, extras[index].text());
        }
    }
    _lastEventUrl = std::move(url);
}

}
