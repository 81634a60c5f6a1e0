#pragma once

#include "games/trellion/popups/Popup.hpp"

namespace reelhaven {

/// Says that this version is too old to play. It never closes: the only way on is the app store.
class RHForceUpdatePopup final : public Popup {
public:
    RHForceUpdatePopup() { setPriority(HIGH_PRIORITY); }

    void setup() override;

protected:
    Descriptor getDescriptor() const override;
};

}
