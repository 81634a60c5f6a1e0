/*
 * Keeps the bonus bank as two numbers, the kept amount and the shown one. Setting the bank changes
 * the kept amount, and the display follows only if asked: updateDisplay then starts a tween whose
 * steps all go through setDisplayValue, which rewrites the text.
 */
#include "games/slots/controlpanel/BonusBankPanel.hpp"

#include "engine/core/Numbers.hpp"
#include "games/slots/Pieces.hpp"
#include "games/slots/controlpanel/BonusBankTooltip.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"

#include <cmath>

namespace reelhaven {

using namespace engine;

namespace {

constexpr Seconds COUNT_TIME = 0.5s;

// Rounds by way of tenths: 12.34 becomes 123.4, then 123, then 12.3.
double toOneDecimal(double amount)
{
    return roundHalfUp(amount * 10) / 10;
}

}

BonusBankPanel::BonusBankPanel(const Font& font, const NumberStyle& numberStyle, Color valueColor)
    : AmountPanel(
          {.background = "top_panel", .icon = "bbank_icon", .width = PANEL_WIDTH, .valueLeft = 98, .valueWidth = 136},
          font, numberStyle)
{
    setName("bonusBankPanel");
    addCentredPicture(*this, "Info", {PANEL_WIDTH - 39, ICON_CENTRE.y});
    valueText().setColor(valueColor);
    setDisplayValue(0);
    addEventListener(TOUCH, this, &BonusBankPanel::onTouch);
}

void BonusBankPanel::setBonusBank(double value, bool display)
{
    // A count that once passed through such a value would never show a number again.
    if (std::isfinite(value)) {
        _bonusBank = value;
    }
    // Runs for a rejected value too, and then counts to the amount kept before.
    if (display) {
        updateDisplay();
    }
}

void BonusBankPanel::updateDisplay(bool showIncrement)
{
    // Measured from the shown value, so several undisplayed changes float up as one sum: 10 shown
    // and 14.5 kept give 4.5.
    const double gain = _bonusBank - _displayValue;
    if (showIncrement && gain > 0) {
        floatGain(toOneDecimal(gain));
    }
    Tween(*this, COUNT_TIME)
        .to(propertyOf<&BonusBankPanel::displayValue, &BonusBankPanel::setDisplayValue>, _bonusBank)
        .start(lifetime());
}

void BonusBankPanel::setDisplayValue(double value)
{
    _displayValue = value;
    showAmount(toOneDecimal(value));
}

void BonusBankPanel::onTouch(const Touch& touch)
{
    if (touch.phase == TouchPhase::Ended) {
        add<BonusBankTooltip>(_tooltipContent)->setPosition(6, PANEL_HEIGHT);
    }
}

}
