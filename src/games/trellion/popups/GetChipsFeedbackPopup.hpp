/*
 * Declares a message popup with one button, whose texts are set through init after it is created.
 */
#pragma once

#include "games/trellion/popups/Popup.hpp"

namespace reelhaven {

/// Tells the player what has come of a purchase.
class GetChipsFeedbackPopup : public Popup {
public:
    GetChipsFeedbackPopup() { setPriority(HIGH_PRIORITY); }

    void setup() override;
    void init(std::string_view title, std::string_view message);

protected:
    // The layout and init find the layers by these names, so both must use the same constants.
    static constexpr std::string_view TITLE = "title";
    static constexpr std::string_view MESSAGE = "message";
    static constexpr std::string_view BUTTON_OK = "button_ok";

    Descriptor getDescriptor() const override;
};

}
