#pragma once

#include "games/trellion/popups/QuestionPopup.hpp"

namespace reelhaven {

/// A question of the opener's choosing, with YES and NO.
class ConfirmationPopup : public QuestionPopup {
public:
    void setup() override;

    void setQuestionText(std::string_view text) { setText(TEXT, text); }

    /// For the subclasses that show a second text.
    virtual void setDetailsText(std::string_view /*text*/) {}

protected:
    static constexpr std::string_view BUTTON_TICK = "button_tick";
    static constexpr std::string_view BUTTON_CLOSE = "button_close";

    Descriptor getDescriptor() const override;
};

}
