#pragma once

#include "gamemodule/games/common/WheelShowView.hpp"

namespace reelhaven {

/// The screen of Carnival Loops. After the race the players contend for the seats at the wheel against a clock, and the
/// wheel is revealed just before its round.
class CLGameView final : public WheelShowView {
public:
    explicit CLGameView(engine::Deferred<> readyToBegin);

    void bonusGameFinished() override;

private:
    void setUp() override;
    void onGameAssetsLoaded() override;
    void listenToTable() override;
    void showPhaseOneBanner() override;
    void onControlPanelBack() override;

    void handleWheelUnlockedCommand(const WheelUnlockedCommand& command);
    void handleSeatedAtWheelCommand(const SeatedAtWheelCommand& command);
    void handleBonusWheelTypeSelectedCommand(const BonusWheelTypeSelectedCommand& command);
    void handlescatteredWheelsAchievedCommand(const ScatteredWheelsAchievedCommand& command);
    void handleWheelOfFortuneSpunCommand(const WheelOfFortuneSpunCommand& command);
    void handleGameStartedCommand() override;

    void announceStarPlayer(const ISlotsGizmo& star);
    void playAnnouncement(const WheelOfFortuneSpunCommand& command);
    std::string_view outcomeOfContest() const;
};

}
