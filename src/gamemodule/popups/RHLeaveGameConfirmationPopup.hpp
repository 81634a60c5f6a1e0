#pragma once

#include "games/trellion/popups/LeaveGameConfirmationPopup.hpp"

namespace reelhaven {

/// Asks before the player leaves a table with chips in the bonus bank.
class RHLeaveGameConfirmationPopup final : public LeaveGameConfirmationPopup {
public:
    void setup() override;

    engine::Promise<> animatePopupOpening() override { return slideIn(); }
    engine::Promise<> animatePopupClosing() override { return slideOutOrLinger(); }

protected:
    Descriptor getDescriptor() const override;
};

}
