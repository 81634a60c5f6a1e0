#pragma once

#include "games/trellion/popups/SlidingPopup.hpp"

namespace reelhaven {

/// Leads a player who cannot afford the bet to the chips store.
class LowChipsPopup : public SlidingPopup {
public:
    void setup() override;

protected:
    static constexpr std::string_view BUTTON_BUY = "button_buy";
    static constexpr std::string_view BUTTON_CLOSE = "button_close";

    Descriptor getDescriptor() const override;
    virtual void onBuyChips();
};

}
