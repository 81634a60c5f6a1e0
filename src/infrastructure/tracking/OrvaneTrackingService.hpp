#pragma once

#include "engine/core/Json.hpp"

namespace reelhaven {

/// Numbers the application's events and composes the tracker's URL for each. The URL is kept and not requested.
class OrvaneTrackingService {
public:
    struct Settings {
        bool enabled = false;
        engine::OptionalText trackerUrl;
        engine::OptionalText deviceId;
        engine::OptionalText trackingId;
        engine::OptionalText platformName;
        engine::OptionalText version;
    };

    /// Throws if the application already has its tracker.
    OrvaneTrackingService();

    static OrvaneTrackingService& getInstance();

    void enableTracking(Settings settings);
    void setplayerId(engine::OptionalText playerId);

    /// An extra value that is none is left out but keeps its position's number.
    void trackEvent(std::string_view name, const engine::Json::Array& extras = {});

    const std::string& lastEventUrl() const { return _lastEventUrl; }

private:
    Settings _settings;
    engine::OptionalText _playerId;
    unsigned _eventCount = 0;
    std::string _lastEventUrl;
};

}
