#pragma once

#include "games/trellion/popups/LowChipsPopup.hpp"

namespace reelhaven {

/// The game's low-chips prompt, which is left through its one button.
class RHLowChipsPopup final : public LowChipsPopup {
protected:
    Descriptor getDescriptor() const override;
};

}
