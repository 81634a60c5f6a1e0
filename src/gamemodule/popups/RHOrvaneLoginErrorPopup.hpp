#pragma once

#include "games/trellion/popups/OrvaneLoginErrorPopup.hpp"

namespace reelhaven {

/// The game's look of a failed log-in.
class RHOrvaneLoginErrorPopup final : public OrvaneLoginErrorPopup {

protected:
    Descriptor getDescriptor() const override;
};

}
