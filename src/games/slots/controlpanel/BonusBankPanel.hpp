#pragma once

#include "games/slots/controlpanel/AmountPanel.hpp"

namespace reelhaven {

/// The bonus bank that the player has gathered at the table, to one decimal. A tap explains it.
class BonusBankPanel final : public AmountPanel {
public:
    static constexpr double PANEL_WIDTH = 300;

    BonusBankPanel(const Font& font, const NumberStyle& numberStyle, engine::Color valueColor = engine::WHITE);

    /// The kept amount, which the shown one may still be counting towards.
    double amount() const { return _bonusBank; }
    void setBonusBank(double value, bool display = false);
    void updateDisplay(bool showIncrement = true);

    double displayValue() const { return _displayValue; }
    void setDisplayValue(double value);

    void setTooltipContent(std::string_view text) { _tooltipContent = text; }

private:
    void onTouch(const engine::Touch& touch);

    double _bonusBank = 0;
    double _displayValue = 0;
    std::string _tooltipContent;
};

}
