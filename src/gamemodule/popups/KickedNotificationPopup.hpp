#pragma once

#include "games/trellion/popups/Popup.hpp"

namespace reelhaven {

/// Says for a few seconds that the player has lost the seat.
class KickedNotificationPopup final : public Popup {
public:
    void setup() override;

protected:
    Descriptor getDescriptor() const override;
};

}
