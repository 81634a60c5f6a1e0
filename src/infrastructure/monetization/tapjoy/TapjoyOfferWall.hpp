#pragma once

#include "engine/display/Sprite.hpp"
#include "engine/runtime/extensions/OfferWallSdk.hpp"

namespace reelhaven {

/// Asks for the offer wall, which the service draws itself. The node has no content.
class TapjoyOfferWall final : public engine::Sprite {
public:
    static constexpr const char* OFFER_WALL_PLACEMENT = "TRH Chips Offerwall";
    static constexpr const char* OFFER_WALL_PLACEMENT_TEST = "Offerwall Test";

    explicit TapjoyOfferWall(engine::OfferWallSdk& sdk);

    /// The callback takes the place of that of the call before.
    void showOfferWall(engine::Lifetime& owner, std::function<void()> onClosed);

private:
    void listenTo(engine::OfferWallSdk::Placement& placement);
    void onContentReady();

    engine::OfferWallSdk& _sdk;
    engine::OfferWallSdk::PlacementPtr _placement;
    engine::Signal<> _closed;
};

}
