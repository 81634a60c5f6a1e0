#pragma once

#include "games/trellion/popups/Popup.hpp"

namespace reelhaven {

/// The first step of the account log-in. It waits under the password step, which reads the address from it.
class OrvaneLoginEnterEmailPopup : public Popup {
public:
    void setup() override;

    /// Empty while the field is untouched.
    std::string email() const;

    /// Ends the whole log-in dialogue.
    void close() override;

protected:
    static constexpr std::string_view TEXTBOX_EMAIL = "textbox_email";
    static constexpr std::string_view BUTTON_NEXT = "button_next";
    static constexpr std::string_view BUTTON_CLOSE = "button_close";
    static constexpr std::string_view BUTTON_BACK = "button_back";
};

}
