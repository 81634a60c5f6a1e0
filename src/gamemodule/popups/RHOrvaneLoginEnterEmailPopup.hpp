#pragma once

#include "games/trellion/popups/OrvaneLoginEnterEmailPopup.hpp"

namespace reelhaven {

/// The game's look of the e-mail step.
class RHOrvaneLoginEnterEmailPopup final : public OrvaneLoginEnterEmailPopup {

protected:
    Descriptor getDescriptor() const override;
};

}
