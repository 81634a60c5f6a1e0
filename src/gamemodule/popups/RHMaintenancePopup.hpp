#pragma once

#include "games/trellion/popups/SlidingPopup.hpp"

namespace reelhaven {

/// Warns of a maintenance, or says that the game is closed. In that last state it has no button, and keeps none.
class RHMaintenancePopup final : public SlidingPopup {
public:
    void setup() override;

    /// The kind is one of ShowMaintenanceMessage's, and any other changes nothing. Only MAINTENANCE_SCHEDULED has a
    /// countdown.
    void init(std::string_view kind, std::string_view countdown = {});

protected:
    Descriptor getDescriptor() const override;

private:
    void showClosed();
};

}
