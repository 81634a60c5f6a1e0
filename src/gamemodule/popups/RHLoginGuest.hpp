#pragma once

#include "games/trellion/popups/LoginGuest.hpp"

namespace reelhaven {

/// The game's look of the guest prompt.
class RHLoginGuest final : public LoginGuest {

protected:
    Descriptor getDescriptor() const override;
};

}
