/*
 * Declares a support popup that can be extended: the button names are shared with subclasses,
 * setup() wires them, and virtual hooks take the presses of the optional buttons. A subclass that
 * overrides setup() has to call this one to keep the listeners.
 */
#pragma once

#include "games/trellion/popups/Popup.hpp"

namespace reelhaven {

/// The support topics, each of which opens a prepared mail. A subclass's descriptor may add two more buttons.
class SupportPopup : public Popup {
public:
    static constexpr std::string_view BUTTON_FEEDBACK = "button_feedback";
    static constexpr std::string_view BUTTON_OTHER_PROBLEM = "button_other_problem";
    static constexpr std::string_view BUTTON_CONNECTION_ISSUE = "button_connection_issue";
    static constexpr std::string_view BUTTON_PURCHASING_ISSUE = "button_purchasing_issue";
    static constexpr std::string_view BUTTON_RATE_THE_APP = "button_rate_the_app";
    static constexpr std::string_view BUTTON_LIKE_US_ON_FACEBOOK = "button_like_us_on_facebook";
    static constexpr std::string_view BUTTON_GUEST_ERROR = "button_guest_error";

    void setup() override;

protected:
    static constexpr std::string_view BUTTON_CLOSE = "button_close";
    static constexpr std::string_view BUTTON_BACK = "button_back";
    static constexpr std::string_view TEXT_TITLE = "text_title";
    static constexpr std::string_view TEXT_INTRODUCTION = "text_introduction";

    Descriptor getDescriptor() const override;
    // Empty on purpose of the base layout, which has no such button; setup() still routes the
    // press here.
    virtual void onRateTheApp() {}
    virtual void onLikeUsOnFacebook() {}

private:
    void closeWithSettings();
};

}
