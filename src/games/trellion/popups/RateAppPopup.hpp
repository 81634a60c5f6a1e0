#pragma once

#include "games/trellion/popups/Popup.hpp"

namespace reelhaven {

/// A plain request to rate the application.
class RateAppPopup : public Popup {
public:
    void setup() override;

protected:
    Descriptor getDescriptor() const override;

    /// An override opens the store first.
    virtual void rateNow() { close(); }
};

}
