#include "games/slots/reels/ReelsService.hpp"

#include "engine/core/Callback.hpp"
#include "engine/core/Loop.hpp"
#include "games/slots/controlpanel/ISlotsControlPanel.hpp"
#include "infrastructure/game/IServerSender.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/tracking/OrvaneTrackingService.hpp"
#include "infrastructure/tracking/RHOrvaneTrackerEvents.hpp"

#include <algorithm>
#include <cmath>

namespace reelhaven {

namespace {

constexpr engine::Seconds STATUS_CHECK_INTERVAL{2};

/// The last check gives the spin up instead of asking.
constexpr unsigned STATUS_CHECKS = 3;
constexpr unsigned MAX_FAILED_SPINS = 3;

}

ReelsService::ReelsService(IGameConfig& config, ISlotsReels& reels, ISlotsControlPanel& controlPanel,
                           std::function<void()> onStopReelSpin)
    : _config(config)
    , _reels(reels)
    , _controlPanel(controlPanel)
    , _onStopReelSpin(std::move(onStopReelSpin))
{
    controlPanel.attachSpinButtonListeners(
        lifetime(), [this](bool autoSpin) { startReelsSpin(autoSpin); }, [this] { cancelAutoSpin(); });
}

void ReelsService::onTableProperties(std::shared_ptr<const ITableProperties> properties)
{
    _tableProperties = std::move(properties);
    updateReelSettingsAccordingToReelsPhase(_phaseOne);
    rescheduleStop();
}

void ReelsService::updateReelSettingsAccordingToReelsPhase(bool phaseOne)
{
    if (!_tableProperties) {
        return;
    }
    _phaseOne = phaseOne;
    const ITableProperties& table = *_tableProperties;
    const double millis = phaseOne ? table.minReelSpinTimeInPhase1() : table.minReelSpinTimeInPhase2();
    _minSpinDuration = engine::Seconds(std::isfinite(millis) ? millis / 1000 : 0) - _config.completeStopAnimationTime;
    _config.reelStrips = phaseOne ? table.reelSymbols() : table.reelSymbolsIn2ndPhase();
    _reels.recreateReelSymbols();
}

void ReelsService::startReelsSpin(bool autoSpin)
{
    _autoSpin = autoSpin;
    _spinInProgress = true;
    _reelsTurning = true;

    // A stop that is left over from before would call off this spin's status checks.
    _result.reset();
    cancelScheduledStop();

    _controlPanel.setEnableControlPanel(false);
    _reels.startSpin();
    for (unsigned check = 1; check <= STATUS_CHECKS; ++check) {
        after(_statusChecks, STATUS_CHECK_INTERVAL * check, [this] { checkStatus(); });
    }
    Services::serverSender().placeBet({});
    OrvaneTrackingService::getInstance().trackEvent(
        autoSpin ? RHOrvaneTrackerEvents::AUTOSPIN : RHOrvaneTrackerEvents::SPIN, {nameOf(_config.family)});
    Services::dispatcher().dispatch(KillTimerMessage{});
}

void ReelsService::spinResultReceived(const StopPositions& positions, bool fromServer)
{
    // The bet has been played once the server has answered, so no later error takes its symbols away.
    if (fromServer || !_result || !_result->fromServer) {
        _result = {positions, fromServer};
    }
    if (fromServer) {
        _failedSpins = 0;
        _statusRequests = 0;
        _reels.poorNetworkConnection(false);
        if (!_reelsTurning) {
            turnAgain();
        }
    }
    _statusChecks.cancelAll();
    if (!_stopCountedFrom) {
        _stopCountedFrom = engine::now();
    }
    after(_scheduledStop, _minSpinDuration, [this] { stopReels(); });
}

void ReelsService::rescheduleStop()
{
    // A stop that the spin time of older properties put off is due when the newer time says, counted from the same
    // result, and at once if that time has passed.
    if (!_stopCountedFrom) {
        return;
    }
    _scheduledStop.cancelAll();
    const engine::Seconds due = *_stopCountedFrom + _minSpinDuration - engine::now();
    after(_scheduledStop, std::max(due, engine::Seconds(0)), [this] { stopReels(); });
}

void ReelsService::cancelScheduledStop()
{
    _scheduledStop.cancelAll();
    _stopCountedFrom.reset();
}

void ReelsService::winlinesResultReceived(const WinningLines& lines, bool bigWin)
{
    _reels.winlinesResultReceived(lines, bigWin);
}

void ReelsService::terminateSpin()
{
    spinResultReceived(_config.reelsNeutralStopPosition, false);
}

void ReelsService::stopReels()
{
    _statusChecks.cancelAll();
    cancelScheduledStop();
    const std::optional<Result> result = std::exchange(_result, std::nullopt);
    if (!result) {
        return;
    }
    _reelsTurning = false;
    _reels.spinResultReceived(result->positions);
    _reels.stopReelsSpin(engine::owned<>(lifetime(), [this] { onAllReelsStopped(); }));
}

void ReelsService::turnAgain()
{
    // The answer to a spin that was given up, once its reels are stopping or resting on the neutral positions: they
    // turn again to reach it, and that is a spin until they rest, so that the show waits and the strips stay.
    _spinInProgress = true;
    _reelsTurning = true;
    _controlPanel.setEnableControlPanel(false);
    _reels.startSpin();
}

void ReelsService::onAllReelsStopped()
{
    _spinInProgress = false;
    // A spin can end inside a show, as a late answer does; the player spins again only when the show is over.
    _controlPanel.setEnableControlPanel(!_autoSpinPaused);
    _onStopReelSpin();
    continueAutoSpin();
}

void ReelsService::continueAutoSpin()
{
    if (_autoSpin && !_autoSpinPaused && !_spinInProgress && lifetime().alive()) {
        startReelsSpin(true);
    }
}

void ReelsService::checkStatus()
{
    if (++_statusRequests < STATUS_CHECKS) {
        Services::serverSender().fetchStatus();
    } else {
        _statusRequests = 0;
        giveUp();
    }
}

void ReelsService::giveUp()
{
    if (++_failedSpins >= MAX_FAILED_SPINS) {
        _failedSpins = 0;
        cancelAutoSpin();
        _reels.poorNetworkConnection(false);
    } else if (_failedSpins > 1) {
        _reels.poorNetworkConnection(true);
    }
    terminateSpin();
}

void ReelsService::cancelAutoSpin()
{
    _autoSpin = false;
    _controlPanel.cancelAutoSpin();
}

void ReelsService::disableWhileInBonusGame()
{
    _autoSpinPaused = true;
    _controlPanel.setEnableControlPanel(false);
}

void ReelsService::enableAfterBonusGame()
{
    _autoSpinPaused = false;
    // A show can end while the reels still turn; the panel then waits for them, so that no spin starts inside another.
    _controlPanel.setEnableControlPanel(!_spinInProgress);
    _controlPanel.updateDisplayValues();
    continueAutoSpin();
}

}
