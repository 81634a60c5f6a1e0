#pragma once

#include "games/trellion/popups/EnterEmail.hpp"

namespace reelhaven {

/// The invitation by e-mail, in the game's look and the player's language.
class RHEnterEmail final : public EnterEmail {

protected:
    Descriptor getDescriptor() const override;
    void emailSentSuccessfully() override;
    void reportFailure(const Rejection& rejection) override;
};

}
