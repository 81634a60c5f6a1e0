#pragma once

#include "games/trellion/popups/SlidingPopup.hpp"

namespace reelhaven {

/// Veils the table for a few seconds after the application comes back, while its status is fetched again.
class RHReconnectingPopup final : public SlidingPopup {
public:
    void setup() override;

protected:
    Descriptor getDescriptor() const override;
};

}
