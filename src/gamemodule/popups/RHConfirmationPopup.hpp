#pragma once

#include "games/trellion/popups/ConfirmationPopup.hpp"

namespace reelhaven {

/// The game's yes-or-no question, which slides in over the whole screen and may have a second line.
class RHConfirmationPopup final : public ConfirmationPopup {
public:
    void setup() override;

    /// Builds the popup anew, with its default question and below the screen. Call it right after opening the popup.
    void setDetailsText(std::string_view text) override;

    engine::Promise<> animatePopupOpening() override { return slideIn(); }
    engine::Promise<> animatePopupClosing() override { return slideOutOrLinger(); }

protected:
    Descriptor getDescriptor() const override;

private:
    bool _hasDetails = false;
};

}
