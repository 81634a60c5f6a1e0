/*
 * Keeps the player's balance apart from what is on display, so that a new balance can be stored
 * first and revealed later. A display request compares the kept balance with the one of the
 * previous request: a gain floats up and is counted in, anything else appears at once.
 * Not-a-number stands for an unknown balance, and the loading picture turns until a real number is
 * displayed. The whole plate works as a button to the chip store, and the sale badge follows the
 * product catalogue.
 */
#include "games/slots/controlpanel/BalancePanel.hpp"

#include "games/slots/Pieces.hpp"
#include "infrastructure/goodies/MathsUtils.hpp"
#include "infrastructure/payments/PaymentsService.hpp"
#include "infrastructure/purchasing/ProductService.hpp"
#include "infrastructure/services/Services.hpp"

#include <algorithm>
#include <cmath>

namespace reelhaven {

using namespace engine;

namespace {

constexpr Seconds COUNT_UP_TIME = 0.3s;
// Negative, so it turns backwards, and 6 degrees short of a full circle.
constexpr double LOADING_TURN = MathsUtils::degreesToRadians(-354);
constexpr double LOADING_INDICATOR_SIZE = 40;

}

BalancePanel::BalancePanel(const Font& font, const NumberStyle& numberStyle, bool inLobby)
    : AmountPanel({.background = inLobby ? "top_panel_in_lobby" : "top_panel",
                   .icon = inLobby ? "panel_chip_in_lobby" : "panel_chip",
                   .width = PANEL_WIDTH,
                   .valueLeft = 116,
                   .valueWidth = 180},
                  font, numberStyle)
{
    setName("balancePanel");
    // This is a plain picture without a listener. Touches anywhere on the plate are handled below.
    addCentredPicture(*this, inLobby ? "button_addchips_in_lobby" : "button_addchips_small", {82, 56});

    _saleBadge = addCentredPicture(*this, inLobby ? "sale_in_lobby" : "sale", ICON_CENTRE);
    _saleBadge->setName("saleBadge");
    // The badge stays hidden until the catalogue arrives and has at least one chip product on
    // sale.
    setSaleActive(false);

    _loadingIndicator = addCentredPicture(*this, "loading_dots", {PANEL_WIDTH - 42, ICON_CENTRE.y});
    _loadingIndicator->setName("balanceLoading");
    _loadingIndicator->setSize(LOADING_INDICATOR_SIZE, LOADING_INDICATOR_SIZE);
    startLoadingAnimation();

    on(TOUCH, lifetime(), [](const Touch& touch) {
        if (touch.phase == TouchPhase::Ended) {
            Services::paymentsService().showChipPackages();
        }
    });
    Services::productService().requestChipProducts().then(lifetime(), [this](const AvailableChipProducts& catalogue) {
        setSaleActive(std::ranges::any_of(catalogue.chipProducts, &ChipProduct::isOnSale));
    });
}

void BalancePanel::setBalance(double value, bool display)
{
    // Not-a-number passes through the rounding unchanged, so an unknown balance stays unknown.
    _balance = std::floor(value);
    if (display) {
        updateDisplay();
    }
}

void BalancePanel::updateDisplay(bool showIncrement)
{
    // A count still running would go on writing its older amounts over the new ones.
    _countUp.cancel();
    // The gain is measured from the last target, not from the digits on display. If a count from
    // 1000 to 1500 is interrupted at 1200 by a balance of 1800, the floating gain is 300, while
    // the count goes on from 1200.
    const double gain = _balance - _targetValue;
    _targetValue = _balance;

    // For the first balance the target is not-a-number, so the comparison is false and the amount
    // appears without a gain. Losses take the same way.
    if (showIncrement && gain > 0) {
        floatGain(gain);
        _countUp = Tween(*this, COUNT_UP_TIME)
                       .to(propertyOf<&BalancePanel::displayValue, &BalancePanel::setDisplayValue>, _balance)
                       .start(lifetime());
    } else {
        setDisplayValue(_balance);
    }
}

void BalancePanel::setDisplayValue(double value)
{
    // Returning before the indicator is removed keeps the dots turning while the balance is
    // unknown.
    if (std::isnan(value)) {
        return;
    }
    stopLoadingAnimation();
    // The tween passes fractions on its way, and whole chips are shown.
    _displayValue = std::floor(value);
    showAmount(_displayValue);
}

void BalancePanel::startLoadingAnimation()
{
    Tween(*_loadingIndicator, 1s)
        .by(ROTATION, LOADING_TURN)
        .ease(ease::linear)
        .repeat(Tween::FOREVER)
        .start(lifetime());
}

}
