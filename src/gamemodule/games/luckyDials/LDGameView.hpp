#pragma once

#include "gamemodule/games/common/WheelShowView.hpp"

namespace reelhaven {

/// The screen of Lucky Dials. The race ends with the reveal of the wheel, and the first to land three of its symbols
/// starts the wheel round as the star player.
class LDGameView final : public WheelShowView {
public:
    explicit LDGameView(engine::Deferred<> readyToBegin);

private:
    void setUp() override;
    void onGameAssetsLoaded() override;
    void listenToTable() override;
    void showPhaseOneBanner() override;
    void onStopReelSpin() override;
    void onControlPanelBack() override { makeRoomForBonus(false); }

    void bonusWheelTypeSelectedCommand(const BonusWheelTypeSelectedCommand& command);
    void handleScatteredWheelsAchievedCommand(const ScatteredWheelsAchievedCommand& command);
    void handleWheelOfFortuneSpunCommand(const WheelOfFortuneSpunCommand& command);

    /// Runs the sequence now if the reels stand still, and otherwise leaves it waiting.
    void whenReelsStand(std::function<void()>& waiting, std::function<void()> sequence);
    void chooseWheel(const std::string& wheelType);
    void playReveal();
    void announceRaceWinner();
    void showPhaseTwoLook();
    void showPhaseTwoBanner();
    void startWheelRound(const WheelOfFortuneSpunCommand& command);

    int _bonusWheelQualifierCount = 0;
    std::function<void()> _bonusWheelTypeAnnouncementWaiting;
    std::function<void()> _bonusGameWaiting;
};

}
