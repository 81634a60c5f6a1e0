#pragma once

#include "gamemodule/commands/BonusGameCommands.hpp"
#include "games/slots/SlotsGameView.hpp"
#include "games/slots/commands/WheelCommands.hpp"

namespace reelhaven {

class GFBonusGame;
struct GFBonusGameDetails;

/// The screen of Gummy Fall. After the race the players contend for five places at the ball machine against a clock.
class GFGameView final : public SlotsGameView {
public:
    explicit GFGameView(engine::Deferred<> readyToBegin);

    /// The bonus game's completion.
    void onBonusGameFinished();

private:
    /// What is still to come before the play goes on, once the bonus game has its results.
    struct Settlement {
        double balance;
        bool shown = false;
    };

    struct HeldStep {
        std::size_t gameNumber;
        std::function<void()> replay;
    };

    void setUp() override;
    void onGameAssetsLoaded() override;
    void listenToTable() override;
    void showPhaseOneBanner() override;
    bool showHoldsBalance() const override { return _bonusGame != nullptr; }

    void handleWheelUnlockedCommand(const WheelUnlockedCommand& command);
    void onSeatedAtWheel(const SeatedAtWheelCommand& command);
    void onSelectLuckyPositions(const SelectLuckyPositionsCommand& command);
    void onLuckyPositionSelected(const LuckyPositionSelectedCommand& command);
    void onBonusGameResults(const GFBonusGameResults& results);
    void handleGameStartedCommand(const GameStartedCommand& command);
    void bonusSymbolsCollected(const BonusSymbolsCollectedCommand& command);

    /// During a spin the answer is true, and the step is replayed when the reels have stopped, unless a new game has
    /// started by then: that one would be left with the second phase's strips and a star player.
    bool holdWithinGame(std::function<void()> replay);
    void replayHeldStep(const HeldStep& step);

    void addBackground();
    void showBanner(std::string_view titleKey, const std::string& message, std::string_view overlay = {});
    void createBonusGame(const SelectLuckyPositionsCommand& command);
    void openBonusGame(const GFBonusGameDetails& details);
    GFBonusGameDetails detailsOf(const SelectLuckyPositionsCommand& command) const;
    void returnToReels();
    void resumeIfSettled();
    void abortBonusGame();

    engine::SpritePtr _bonusGameContainer;
    std::shared_ptr<GFBonusGame> _bonusGame;
    engine::Handle _intro;
    engine::Handle _resultsRetry;
    std::optional<Settlement> _settlement;
    std::size_t _gameNumber = 0;
    bool _starPlayerSelected = false;

    /// The selection has come and waits for the reels to stop.
    bool _selectionHeld = false;

    /// Since the selection came.
    bool _gameStartedReceived = false;

    /// What the status of the newest game gives.
    double _newGameBalance = engine::NOT_A_NUMBER;
};

}
