#pragma once

#include "games/trellion/popups/Popup.hpp"

namespace reelhaven {

/// Tells the player that the search for a table has failed.
class ErrorTableNotFoundPopup final : public Popup {
public:
    void setup() override;

protected:
    Descriptor getDescriptor() const override;

private:
    void onOk();
};

}
