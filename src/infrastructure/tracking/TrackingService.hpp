#pragma once

#include <string>

namespace reelhaven {

struct TrackingEvent {
    std::string context;
    std::string event;

    std::string toString() const { return "TrackingEvent{_context=" + context + ",_event=" + event + "}"; }
};

/// Receives the client's internal events, such as time-outs and the steps of loading.
class TrackingService {
public:
    virtual ~TrackingService() = default;

    virtual void track(const TrackingEvent& event) = 0;
};

}
