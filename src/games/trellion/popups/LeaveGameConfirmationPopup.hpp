#pragma once

#include "games/trellion/popups/QuestionPopup.hpp"

namespace reelhaven {

/// The question before leaving a table. A subclass connects its buttons to `onConfirm` and `onDeny`.
class LeaveGameConfirmationPopup : public QuestionPopup {
protected:
    static constexpr std::string_view BUTTON_YES = "button_yes";
    static constexpr std::string_view BUTTON_NO = "button_no";

    Descriptor getDescriptor() const override;
};

}
