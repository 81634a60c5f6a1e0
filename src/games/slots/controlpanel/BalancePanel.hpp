#pragma once

#include "engine/core/Numbers.hpp"
#include "games/slots/controlpanel/AmountPanel.hpp"

namespace reelhaven {

/// The player's chips, at a table and in the lobby. It shows turning dots until the first balance is known.
class BalancePanel final : public AmountPanel {
public:
    static constexpr double PANEL_WIDTH = 350;

    BalancePanel(const Font& font, const NumberStyle& numberStyle, bool inLobby = false);

    /// Keeps the whole chips, and shows them only if asked to.
    void setBalance(double value, bool display);
    /// Shows the kept balance. With the increment, a gain floats up and is counted in.
    void updateDisplay(bool showIncrement = true);

    double displayValue() const { return _displayValue; }
    void setDisplayValue(double value);

    /// Shows the badge of a promotion in the chips store.
    void setSaleActive(bool active) { _saleBadge->setVisible(active); }

    void startLoadingAnimation();
    /// Removes the dots for good.
    void stopLoadingAnimation() { _loadingIndicator->dispose(); }

private:
    double _balance = engine::NOT_A_NUMBER;
    double _displayValue = 0;
    /// The balance of the last display request.
    double _targetValue = engine::NOT_A_NUMBER;
    engine::Handle _countUp;
    engine::ImagePtr _saleBadge;
    engine::ImagePtr _loadingIndicator;
};

}
