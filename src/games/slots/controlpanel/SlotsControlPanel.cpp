/*
 * Connects the parts of the console with each other and with the game. Amounts go to their panels
 * and on to the bet ladder, which judges bets by them. Spin and menu events bubble up from the
 * children to listeners that the constructor registers; a spin first disables the controls and is
 * then passed to the attached callback, and setEnableControlPanel has to enable them again
 * afterwards. The way to the lobby is direct with an empty bonus bank and leads through a question
 * otherwise.
 */
#include "games/slots/controlpanel/SlotsControlPanel.hpp"

#include "games/slots/controlpanel/BalancePanel.hpp"
#include "games/slots/controlpanel/BetAdjusterButton.hpp"
#include "games/slots/controlpanel/BetRangeService.hpp"
#include "games/slots/controlpanel/BonusBankPanel.hpp"
#include "games/slots/controlpanel/GameOptionsButton.hpp"
#include "games/slots/controlpanel/SpinButton.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "games/trellion/popups/QuestionPopup.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/table/TableService.hpp"

#include <cmath>

namespace reelhaven {

using namespace engine;

namespace {

constexpr double OPTIONS_X = 200;
constexpr double OPTIONS_X_WITH_NOTCH = 260;
constexpr double SPIN_BUTTON_MARGIN = 15;
constexpr double BET_ADJUSTER_GAP = 50;
// Each shift exceeds the height of its area, 105 at the top and 125 at the bottom, by 55 and 131.
constexpr double UPPER_HIDDEN_Y = -160;
constexpr double LOWER_HIDDEN_Y = 256;
constexpr Seconds SLIDE_TIME = 0.2s;

void leaveTable()
{
    // The table service is told first, so listeners to the message run when the leave has already
    // been reported.
    Services::tableService().playerLeftTable();
    Services::dispatcher().dispatch(GoBackToLobbyMessage{});
}

}

SlotsControlPanel::SlotsControlPanel(const ControlPanelSkin& skin, bool notched)
    : _family(skin.family)
{
    setName("controlPanel");
    // Has to come before layOut, which reads the width and bounds of the parts made here.
    construct(skin);
    layOut(notched);

    addEventListener(SpinEvent::SPIN_TRIGGERED, this, &SlotsControlPanel::onSpinTriggered);
    addEventListener(SpinEvent::AUTOSPIN_CANCELLED, this, &SlotsControlPanel::onAutoSpinCancelled);
    addEventListener(GameOptionsButton::INFO_TRIGGERED, this, &SlotsControlPanel::openHowToPlayPopup);
    addEventListener(GameOptionsButton::LOBBY_TRIGGERED, this, &SlotsControlPanel::onLobbyTriggered);
}

void SlotsControlPanel::construct(const ControlPanelSkin& skin)
{
    _balance = _upperSprite->add<BalancePanel>(skin.valueFont, skin.balanceStyle);
    _bonusBank = _upperSprite->add<BonusBankPanel>(skin.valueFont, skin.bonusBankStyle);
    _bonusBank->setTooltipContent(skin.bonusBankTooltip);
    _spinButton = _lowerSprite->add<SpinButton>(skin.buttonFont);
    _betAdjuster = _lowerSprite->add<BetAdjusterButton>(skin.buttonFont);
    // The menu comes last, since it shuts off everything beneath it while it is open.
    _gameOptions = _lowerSprite->add<GameOptionsButton>();
}

void SlotsControlPanel::layOut(bool notched)
{
    setScale(GameArea::scaleX(), GameArea::scaleY());
    const double screenWidth = GameArea::visibleWidth();

    const double panelTop = (TOP_AREA_HEIGHT - AmountPanel::PANEL_HEIGHT) / 2;
    // The balance ends 10 to the left of the screen's middle, and the bonus bank starts 30 to the
    // right of it.
    _balance->setPosition(screenWidth / 2 - 10 - BalancePanel::PANEL_WIDTH, panelTop);
    _bonusBank->setPosition(screenWidth / 2 + 30, panelTop);

    const double middle = GameArea::DESIGNED_GAME_HEIGHT - BOTTOM_AREA_HEIGHT / 2;
    // The button's origin is its middle, hence the half width. The bet adjuster is placed from the
    // button's bounds and so has to follow it.
    _spinButton->setPosition(screenWidth - SPIN_BUTTON_MARGIN - _spinButton->width() / 2, middle);
    _betAdjuster->setPosition(_spinButton->bounds().x - BET_ADJUSTER_GAP - BetAdjusterButton::PLATE_WIDTH / 2, middle);
    _gameOptions->setPosition(notched ? OPTIONS_X_WITH_NOTCH : OPTIONS_X, middle);
}

void SlotsControlPanel::onTableProperties(std::shared_ptr<const ITableProperties> properties)
{
    _tableProperties = std::move(properties);
}

void SlotsControlPanel::attachSpinButtonListeners(Lifetime& owner, std::function<void(bool)> onSpin,
                                                  std::function<void()> onAutoSpinCancelled)
{
    // The former listeners go first, or one spin would be reported to the old and the new owner
    // alike.
    _onSpinTriggeredCallback.disconnectAll();
    _onSpinTriggeredCallback.connect(owner, std::move(onSpin));
    _onAutoSpinCancelledCallback.disconnectAll();
    _onAutoSpinCancelledCallback.connect(owner, std::move(onAutoSpinCancelled));
}

void SlotsControlPanel::setEnableControlPanel(bool enabled)
{
    _betAdjuster->setEnabled(enabled);
    _spinButton->setEnabled(enabled);
}

void SlotsControlPanel::updateBalance(double value, bool display)
{
    // A balance that is no number says nothing: the panel shows, and the ladder bets against, the one it had.
    if (std::isnan(value)) {
        return;
    }
    _balance->setBalance(value, display);
    BetRangeService::getInstance().setPlayerBalance(value);
}

void SlotsControlPanel::updateBonusBank(double value, bool display)
{
    _bonusBank->setBonusBank(value, display);
    BetRangeService::getInstance().setCurrentBonusBankAmount(value);
}

void SlotsControlPanel::updateBetButton()
{
    _betAdjuster->update();
}

void SlotsControlPanel::refreshBetButton()
{
    _betAdjuster->refresh();
}

void SlotsControlPanel::onReelsPressed()
{
    if (_spinButton->enabled()) {
        // Sent from the spin button so that it bubbles up to onSpinTriggered, the same path that a
        // tap on the button takes.
        _spinButton->dispatchEvent(SpinEvent::SPIN_TRIGGERED, {.spinType = SpinEvent::SPIN});
    }
}

void SlotsControlPanel::onSpinTriggered(const SpinEvent& event)
{
    // After a tap the spin button has disabled itself already; for auto-spin and a tap on the
    // reels this call does it. It precedes the callback, so a listener that enables the panel at
    // once has the last word.
    setEnableControlPanel(false);
    _onSpinTriggeredCallback.emit(event.spinType == SpinEvent::AUTOSPIN);
}

void SlotsControlPanel::onAutoSpinCancelled(const SpinEvent&)
{
    _onAutoSpinCancelledCallback.emit();
}

double SlotsControlPanel::bonusBank() const
{
    // The kept amount, so the question on leaving does not depend on a count that is still
    // running.
    return _bonusBank->amount();
}

void SlotsControlPanel::cancelAutoSpin()
{
    _spinButton->cancelAutoSpin();
}

void SlotsControlPanel::updateDisplayValues()
{
    _balance->updateDisplay();
    _bonusBank->updateDisplay();
}

void SlotsControlPanel::onHide()
{
    // Set at once, while the strips still need 0.2 s to slide out.
    _hidden = true;
    Tween(*_upperSprite, SLIDE_TIME).to(Y, UPPER_HIDDEN_Y).ease(ease::quadIn).start(lifetime());
    Tween(*_lowerSprite, SLIDE_TIME).to(Y, LOWER_HIDDEN_Y).ease(ease::quadIn).start(lifetime());
}

void SlotsControlPanel::onShow()
{
    _hidden = false;
    Tween(*_upperSprite, SLIDE_TIME).to(Y, 0).start(lifetime());
    Tween(*_lowerSprite, SLIDE_TIME).to(Y, 0).start(lifetime());
}

void SlotsControlPanel::onLobbyTriggered()
{
    // Compares the unrounded amount: 0.04, which the display rounds to 0, still brings up the
    // question. If no popup comes back, nothing happens and the player stays at the table.
    if (bonusBank() == 0) {
        leaveTable();
    } else if (const auto question = PopupManager::getInstance().addPopup<QuestionPopup>(PopupManager::LEAVE_GAME)) {
        question->setAnimateOnConfirm(false);
        question->on(QuestionPopup::CONFIRM, lifetime(), leaveTable);
    }
}

}
