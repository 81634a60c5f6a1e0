#pragma once

#include "games/trellion/popups/Popup.hpp"

namespace reelhaven {

/// What the yes-or-no popups share. The opener hears the answer as an event on the popup, just before that closes.
class QuestionPopup : public Popup {
public:
    static constexpr engine::EventType<> CONFIRM{"CONFIRM"};
    static constexpr engine::EventType<> DENY{"DENY"};

    /// Off, a sliding popup stays in place after a yes, to cover the change of screen that follows.
    void setAnimateOnConfirm(bool animate) { _animateOnConfirm = animate; }

protected:
    static constexpr std::string_view BG = "bg";
    static constexpr std::string_view FRAME = "frame";
    static constexpr std::string_view TEXT = "text";
    static constexpr std::string_view PLACEHOLDER = "ARE YOU SURE YOU WANT TO\n ANSWER THIS CONFIRMATION?";

    void onConfirm();
    void onDeny();

    /// The closing animation of the subclasses that slide.
    engine::Promise<> slideOutOrLinger();

private:
    enum class Answer { None, Confirm, Deny };

    Answer _result = Answer::None;
    bool _animateOnConfirm = true;
};

}
