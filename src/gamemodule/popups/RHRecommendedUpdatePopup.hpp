#pragma once

#include "games/trellion/popups/Popup.hpp"

namespace reelhaven {

/// Offers a newer version, which the player may put off.
class RHRecommendedUpdatePopup final : public Popup {
public:
    RHRecommendedUpdatePopup() { setPriority(HIGH_PRIORITY); }

    void setup() override;

protected:
    Descriptor getDescriptor() const override;
};

}
