#pragma once

#include "games/trellion/popups/GetChipsFeedbackPopup.hpp"

namespace reelhaven {

/// The purchase's result in the game's lit frame.
class RHGetChipsFeedbackPopup final : public GetChipsFeedbackPopup {
protected:
    Descriptor getDescriptor() const override;
};

}
