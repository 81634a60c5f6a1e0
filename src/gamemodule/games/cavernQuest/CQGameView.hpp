#pragma once

#include "gamemodule/commands/BonusGameCommands.hpp"
#include "games/slots/SlotsGameView.hpp"

namespace reelhaven {

class CQBonusGame;

/// The screen of Cavern Quest. After the race, the first to qualify takes the whole table on a quest of three rounds.
class CQGameView final : public SlotsGameView {
public:
    explicit CQGameView(engine::Deferred<> readyToBegin);

private:
    void setUp() override;
    void onGameAssetsLoaded() override;
    void listenToTable() override;
    void showPhaseOneBanner() override;
    bool showHoldsBalance() const override { return _bonusGame != nullptr; }

    void handleWheelsUnlockedCommand(const WheelUnlockedCommand& command);
    void onBonusGameStarted(const BonusGameStartedCommand& command);
    void onSelectLuckyPosition(const SelectLuckyPositionCommand& command);
    void onLuckyPositionSelected(const LuckyPositionSelectedCommand& command);
    void onBonusRoundResults(const BonusRoundResultsCommand& command);
    void onBonusGameResults(const BonusGameResultsCommand& command);
    void handleGameStartedCommand();

    void showBanner(std::string_view titleKey, const std::string& message);
    void announceStarPlayer(ISlotsGizmo& star);
    void restorePhaseOneReels();
    void bringTableBack();
    void returnFromBonusGame();
    void abortBonusGame();

    /// None for a player who only watches.
    std::optional<std::size_t> ownSeat() const;

    engine::SpritePtr _bonusGameContainer;
    std::shared_ptr<CQBonusGame> _bonusGame;
    engine::Deferred<> _gameStartedReceived;

    /// What is still to happen on the way into the bonus game, and on the way out.
    engine::ChildLifetime _intro{lifetime()};
    engine::ChildLifetime _ending{lifetime()};
};

}
