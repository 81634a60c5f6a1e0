/*
 * Wraps one bar whose look is fixed when it is made and whose text can change later.
 */
#pragma once

#include "games/trellion/components/TextFieldOrvane.hpp"

namespace reelhaven {

/// One of the two bars above the bonus wheel.
class StarPlayerScoreboard final : public engine::Sprite {
public:
    static constexpr std::string_view BONUS_BANK_TYPE = "BONUS_BANK_TYPE";
    static constexpr std::string_view CHIPS_TYPE = "CHIPS_TYPE";

    // CHIPS_TYPE gives the chips bar; any other text gives the bonus bank bar.
    explicit StarPlayerScoreboard(std::string_view type);

    void setAmount(std::string_view text) { _amount->setText(text); }

private:
    TextFieldPtr _amount;
};

}
