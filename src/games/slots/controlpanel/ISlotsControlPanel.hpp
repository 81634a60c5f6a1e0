#pragma once

#include "engine/display/Sprite.hpp"
#include "games/slots/controlpanel/SpinEvent.hpp"

#include <functional>
#include <memory>

namespace reelhaven {

class ITableProperties;

/// The player's console, as the game view and the spin controller see it.
class ISlotsControlPanel : public engine::Sprite {
public:
    virtual void onTableProperties(std::shared_ptr<const ITableProperties> properties) = 0;
    /// The functions are called for as long as their owner lasts. The first is told whether auto-spin is asked for.
    virtual void attachSpinButtonListeners(engine::Lifetime& owner, std::function<void(bool)> onSpin,
                                           std::function<void()> onAutoSpinCancelled) = 0;
    /// The bet adjuster and the spin button together.
    virtual void setEnableControlPanel(bool enabled) = 0;

    /// An amount that is not displayed now waits for `updateDisplayValues`. The bet ladder learns of it at once.
    virtual void onPlayerBalanceMessage(double balance) = 0;
    virtual void updateBalance(double value, bool display) = 0;
    virtual void updateBonusBank(double value, bool display = true) = 0;
    virtual void updateBetButton() = 0;
    /// Shows the ladder's total bet, and leaves the adjuster enabled or not, as it is in a spin.
    virtual void refreshBetButton() = 0;

    /// A tap on the reels spins once, if the spin button is enabled.
    virtual void onReelsPressed() = 0;
    virtual void onSpinTriggered(const SpinEvent& event) = 0;
    virtual void onAutoSpinCancelled(const SpinEvent& event) = 0;

    virtual double bonusBank() const = 0;
    virtual void cancelAutoSpin() = 0;
    virtual void updateDisplayValues() = 0;

    /// Slide both strips off the screen, and back.
    virtual void onHide() = 0;
    virtual void onShow() = 0;
};

}
