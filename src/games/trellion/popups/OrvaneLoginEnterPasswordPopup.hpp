#pragma once

#include "games/trellion/popups/Popup.hpp"

namespace reelhaven {

/// The second step of the account log-in. It is inactive from the submission until the log-in flow wakes or closes it.
class OrvaneLoginEnterPasswordPopup : public Popup {
public:
    void setup() override;

    /// Empty while the field is untouched.
    std::string pass() const;

    /// Ends the whole log-in dialogue.
    void close() override;

protected:
    static constexpr std::string_view TEXTBOX_PASS = "textbox_pass";
    static constexpr std::string_view BUTTON_SUBMIT = "button_submit";
    static constexpr std::string_view BUTTON_CLOSE = "button_close";
    static constexpr std::string_view BUTTON_BACK = "button_back";
    static constexpr std::string_view BUTTON_FORGOT = "button_forgot";

private:
    void onSubmit();
    void onForgot();
};

}
