/*
 * Declares the console that each machine derives from, with a skin for what differs between
 * machines. Calls from the game come in through the interface's overrides, while the player's taps
 * come in as events and leave through two signals. A machine with instructions overrides
 * openHowToPlayPopup, which does nothing by default.
 */
#pragma once

#include "engine/core/Signal.hpp"
#include "games/slots/controlpanel/AnimatedNumber.hpp"
#include "games/slots/controlpanel/ISlotsControlPanel.hpp"
#include "games/trellion/components/Font.hpp"
#include "infrastructure/model/Enums.hpp"

namespace reelhaven {

// Declarations are enough for the shared pointers below. Code that uses a part through
// getSpinButton or getBonusBank has to include that part's own header.
class BalancePanel;
class BetAdjusterButton;
class BonusBankPanel;
class GameOptionsButton;
class SpinButton;

/// What a machine chooses of its control panel.
struct ControlPanelSkin {
    SlotFamilyEnum family;
    Font valueFont;
    Font buttonFont;
    NumberStyle balanceStyle;
    NumberStyle bonusBankStyle;
    // Only a view: the text has to last until the constructor has handed it to the bonus bank
    // panel, which keeps its own copy.
    std::string_view bonusBankTooltip;
};

/// The console of every machine: balance and bonus bank at the top; menu, bet and spin button at the bottom.
class SlotsControlPanel : public ISlotsControlPanel {
public:
    static constexpr double TOP_AREA_HEIGHT = 105;
    static constexpr double BOTTOM_AREA_HEIGHT = 125;

    void onTableProperties(std::shared_ptr<const ITableProperties> properties) override;
    void attachSpinButtonListeners(engine::Lifetime& owner, std::function<void(bool)> onSpin,
                                   std::function<void()> onAutoSpinCancelled) override;
    void setEnableControlPanel(bool enabled) override;
    void onPlayerBalanceMessage(double balance) override { updateBalance(balance, true); }
    void updateBalance(double value, bool display) override;
    void updateBonusBank(double value, bool display = true) override;
    void updateBetButton() override;
    void refreshBetButton() override;
    void onReelsPressed() override;
    void onSpinTriggered(const SpinEvent& event) override;
    void onAutoSpinCancelled(const SpinEvent& event) override;
    double bonusBank() const override;
    void cancelAutoSpin() override;
    void updateDisplayValues() override;
    void onHide() override;
    void onShow() override;

    SpinButton& getSpinButton() const { return *_spinButton; }
    BonusBankPanel& getBonusBank() const { return *_bonusBank; }
    SlotFamilyEnum family() const { return _family; }
    bool hidden() const { return _hidden; }
    // Changes the flag alone and moves nothing; onHide and onShow set it and slide the strips as
    // well.
    void setHidden(bool hidden) { _hidden = hidden; }

protected:
    /// On a phone with a notch the menu stands further in.
    SlotsControlPanel(const ControlPanelSkin& skin, bool notched);

    virtual void openHowToPlayPopup() {}

    /// Null until the table has sent them.
    const std::shared_ptr<const ITableProperties>& tableProperties() const { return _tableProperties; }

private:
    void construct(const ControlPanelSkin& skin);
    void layOut(bool notched);
    void onLobbyTriggered();

    std::shared_ptr<const ITableProperties> _tableProperties;
    SlotFamilyEnum _family;
    bool _hidden = false;
    engine::Signal<bool> _onSpinTriggeredCallback;
    engine::Signal<> _onAutoSpinCancelledCallback;
    // The strips exist before the constructor's body fills them. The lower one has to be added
    // second: the open menu's touch catcher lies in it, and covers the balance and bonus bank only
    // from above.
    engine::SpritePtr _upperSprite = add<Sprite>();
    engine::SpritePtr _lowerSprite = add<Sprite>();
    std::shared_ptr<BalancePanel> _balance;
    std::shared_ptr<BonusBankPanel> _bonusBank;
    std::shared_ptr<SpinButton> _spinButton;
    std::shared_ptr<BetAdjusterButton> _betAdjuster;
    std::shared_ptr<GameOptionsButton> _gameOptions;
};

}
