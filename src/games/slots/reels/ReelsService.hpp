#pragma once

#include "engine/core/Lifetime.hpp"
#include "games/slots/reels/ISlotsReels.hpp"

namespace reelhaven {

class ISlotsControlPanel;

/// Runs the player's spins: it places the bet, waits for the server's result, asks again when that is late and gives
/// up in the end, stops the reels after the table's minimum spin time, and repeats while auto-spin is on.
class ReelsService final : public engine::Owner {
public:
    /// The callback runs when the reels have stopped, before the next automatic spin.
    ReelsService(IGameConfig& config, ISlotsReels& reels, ISlotsControlPanel& controlPanel,
                 std::function<void()> onStopReelSpin);

    /// Newer properties set again what older ones set, in the phase that the machine is in, and a stop already
    /// scheduled follows their spin time.
    void onTableProperties(std::shared_ptr<const ITableProperties> properties);

    /// Takes the strips and the spin time of the first phase, or of the second.
    void updateReelSettingsAccordingToReelsPhase(bool phaseOne);

    /// A spin by hand ends auto-spin.
    void startReelsSpin(bool autoSpin);
    void spinResultReceived(const StopPositions& positions, bool fromServer = true);
    void winlinesResultReceived(const WinningLines& lines, bool bigWin);
    void cancelAutoSpin();

    /// Around a show: the panel is disabled and auto-spin pauses.
    void disableWhileInBonusGame();
    void enableAfterBonusGame();

    /// Ends the spin without waiting for the server any longer. It also runs a stop when no spin is under way.
    void terminateSpin();
    bool isSpinInProgress() const { return _spinInProgress; }

    void dispose() { lifetime().end(); }

private:
    struct Result {
        StopPositions positions;
        bool fromServer;
    };

    void rescheduleStop();
    void cancelScheduledStop();
    void checkStatus();
    void giveUp();
    void stopReels();
    void turnAgain();
    void onAllReelsStopped();
    void continueAutoSpin();

    IGameConfig& _config;
    ISlotsReels& _reels;
    ISlotsControlPanel& _controlPanel;
    std::function<void()> _onStopReelSpin;
    std::shared_ptr<const ITableProperties> _tableProperties;

    /// Between a result and the start of the stop.
    engine::Seconds _minSpinDuration{2};
    bool _phaseOne = true;

    /// When the result came from which the scheduled stop counts its time.
    std::optional<engine::Seconds> _stopCountedFrom;

    /// The result that waits for the stop.
    std::optional<Result> _result;
    bool _spinInProgress = false;

    /// From a start until the reels are told to stop.
    bool _reelsTurning = false;
    bool _autoSpin = false;
    bool _autoSpinPaused = false;
    unsigned _failedSpins = 0;
    unsigned _statusRequests = 0;
    engine::ChildLifetime _statusChecks{lifetime()};
    engine::ChildLifetime _scheduledStop{lifetime()};
};

}
