#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/tracking/TrackingService.hpp"

namespace reelhaven {

/// The mobile builds report no internal events.
class NativeTrackingService final : public engine::Service, public TrackingService {
public:
    void track(const TrackingEvent&) override {}
};

}
