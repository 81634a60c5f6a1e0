#pragma once

#include "games/slots/SlotsGameView.hpp"
#include "games/slots/commands/WheelCommands.hpp"

#include <set>

namespace reelhaven {

class BonusGameComponent;
class BonusWheelReveal;
class WheelMachineBackground;

/// The screen of a machine whose show ends at the wheel of fortune. It runs the wheel round, and returns to the first
/// phase when both the round is over and the table has started its next game.
class WheelShowView : public SlotsGameView {
public:
    /// The wheel round's completion.
    virtual void bonusGameFinished();

protected:
    using SlotsGameView::SlotsGameView;

    void listenToTable() override;
    bool showHoldsBalance() const override { return hasWheelRound() || _awaitsNewGame; }
    virtual void handleGameStartedCommand();

    /// The own bonus bank will be empty in the next game if this is the own seat.
    void addBonusRoundWinner(std::uint32_t seatNumber) { _allBonusRoundWinners.insert(seatNumber); }

    /// For somebody who arrives while the wheel turns.
    static void showBonusInProgressPopup();

    /// Pauses the play until the round of this result is over and the next game has started.
    void pauseForWheelRound(const WheelOfFortuneSpunCommand& result);

    /// Calls off the running sequence, with its reveal.
    engine::Lifetime& startSequence();
    void createWheelReveal();
    void disposeWheelReveal();

    /// Builds the round out of sight, and `showWheelRound` brings it in.
    void createWheelRound(const WheelOfFortuneSpunCommand& result);
    void showWheelRound();
    bool hasWheelRound() const { return _bonusGameComponent != nullptr; }

    /// Runs when the reels are back and the control panel returns.
    virtual void onControlPanelBack() = 0;

    std::shared_ptr<WheelMachineBackground> _background;
    engine::SpritePtr _bonusGameContainer;
    std::shared_ptr<BonusWheelReveal> _bonusWheelReveal;

    /// Both keep their value into the next game.
    std::string _wheelType;
    std::uint32_t _centerWinningSeatNumber = 0;

private:
    /// Asks the table for its status until the next game has started and the wheel round is over.
    void pollStatus();
    void pollStatus(engine::Seconds start, engine::Seconds pause);
    void resumeIfShowIsOver();

    engine::ChildLifetime _sequence{lifetime()};
    std::shared_ptr<BonusGameComponent> _bonusGameComponent;
    std::set<std::uint32_t> _allBonusRoundWinners;
    bool _awaitsEndOfRound = false;
    bool _awaitsNewGame = false;
    engine::Handle _polling;
    engine::Handle _resumption;
};

}
