#pragma once

#include "games/trellion/popups/OrvaneLoginEnterPasswordPopup.hpp"

namespace reelhaven {

/// The game's look of the password step.
class RHOrvaneLoginEnterPasswordPopup final : public OrvaneLoginEnterPasswordPopup {

protected:
    Descriptor getDescriptor() const override;
};

}
