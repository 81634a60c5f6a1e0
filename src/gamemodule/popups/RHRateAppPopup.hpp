#pragma once

#include "games/trellion/popups/Popup.hpp"

namespace reelhaven {

/// Asks the player to rate the game in the platform's app store.
class RHRateAppPopup final : public Popup {
public:
    void setup() override;

protected:
    Descriptor getDescriptor() const override;
};

}
