#pragma once

#include "games/trellion/popups/Popup.hpp"

namespace reelhaven {

/// Links to the game's pages elsewhere, and the feedback mail.
class FollowUsPopup final : public Popup {
public:
    void setup() override;

protected:
    Descriptor getDescriptor() const override;
};

}
