#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/monetization/tapjoy/TapjoyOfferWall.hpp"

namespace reelhaven {

/// The application's way to the offer-wall service.
class TapjoyAdsSDK final : public engine::Service {
public:
    TapjoyAdsSDK();

    static TapjoyAdsSDK& getInstance();
    /// True once the service has confirmed the connection.
    static bool isSupported() { return getInstance()._supported; }

    /// Connects, and puts a new offer wall into the layer.
    void init(const std::string& userId, engine::Sprite& layer);
    /// Null until `init` has made one.
    std::shared_ptr<TapjoyOfferWall> offerwall() const { return _offerwall.lock(); }

private:
    bool _supported = false;
    std::weak_ptr<TapjoyOfferWall> _offerwall;
    engine::ChildLifetime _connecting{lifetime()};
};

}
