#include "gamemodule/games/common/WheelShowView.hpp"

#include "engine/core/Loop.hpp"
#include "gamemodule/games/common/WheelMachineBackground.hpp"
#include "gamemodule/popups/error/RHErrorPopup.hpp"
#include "gamemodule/services/RHSoundManager.hpp"
#include "games/slots/bonusGame/BonusGameComponent.hpp"
#include "games/slots/bonusGame/BonusWheelReveal.hpp"
#include "games/slots/controlpanel/ISlotsControlPanel.hpp"
#include "games/slots/leaderboard/ISlotsGizmo.hpp"
#include "games/slots/leaderboard/Leaderboard.hpp"
#include "games/slots/reels/ReelsService.hpp"
#include "games/slots/reels/ScreenTransition.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "infrastructure/game/IServerSender.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"

#include <algorithm>

namespace reelhaven {
namespace {

/// The next game starts a few seconds after the wheel round ends, so while it is due the status is asked this often.
constexpr engine::Seconds POLL_INTERVAL = 3s;

/// A start that has not come in this time was lost, and a table that starts no game may not start one for long: from
/// then on the pause doubles with each ask, up to the longest, so that a lost start costs a few requests, not a flood.
/// A start that is pushed ends the wait at once, whatever the pause.
constexpr engine::Seconds STEADY_POLLING = 30s;
constexpr engine::Seconds LONGEST_POLL_PAUSE = 300s;

/// A little longer than the control panel takes to come back.
constexpr engine::Seconds RESUME_DELAY = 1.1s;

}

void WheelShowView::bonusGameFinished()
{
    _reels->onShow();
    _bonusGameComponent->hideBonusWheel();
    _background->showOverlay(false);
    _leaderboard->respondBonusGameEnd();

    after(_bonusGameComponent->lifetime(), SCREEN_TRANSITION_TIME, [this] {
        _controlPanel->onShow();
        onControlPanelBack();
        showPhaseOneBanner();
        std::exchange(_bonusGameComponent, nullptr)->dispose();
    });

    if (std::exchange(_awaitsEndOfRound, false)) {
        pollStatus();
        resumeIfShowIsOver();
    }
}

void WheelShowView::listenToTable()
{
    SlotsGameView::listenToTable();
    // A wheel round that a spin holds back is still to be shown when the next game starts, and that start must come
    // after it: the round would otherwise wait for ever for a start that has been and gone.
    Services::bus().on<GameStartedCommand>(lifetime(), [this] {
        if (!waitsBehindHeldMessages([this] { handleGameStartedCommand(); })) {
            handleGameStartedCommand();
        }
    });
}

void WheelShowView::handleGameStartedCommand()
{
    if (std::ranges::any_of(std::exchange(_allBonusRoundWinners, {}),
                            [this](double seat) { return isOwnSeat(seat); })) {
        _controlPanel->updateBonusBank(0, true);
    }
    if (std::exchange(_awaitsNewGame, false)) {
        resumeIfShowIsOver();
    }
    if (!hasWheelRound()) {
        _reels->removeFrameDecoration();
        _leaderboard->respondBonusGameEnd();
    }
}

void WheelShowView::showBonusInProgressPopup()
{
    if (const auto popup = PopupManager::getInstance().addPopupOnce<RHErrorPopup>(PopupManager::ERROR)) {
        popup->setToBonusGameInProgress();
    }
}

void WheelShowView::pauseForWheelRound(const WheelOfFortuneSpunCommand& result)
{
    cancelRacePause();
    _resumption.cancel();
    _reelsService->disableWhileInBonusGame();
    for (const BonusRoundWinData& win : result.winnersData) {
        addBonusRoundWinner(win.seatNumber);
    }
    _awaitsEndOfRound = _awaitsNewGame = true;
}

engine::Lifetime& WheelShowView::startSequence()
{
    _sequence.cancelAll();
    // Left behind, its cover would swallow every touch.
    disposeWheelReveal();
    return _sequence;
}

void WheelShowView::createWheelReveal()
{
    _bonusWheelReveal = _bonusGameContainer->add<BonusWheelReveal>(_gameConfig->family);
    _bonusWheelReveal->revealBonusGameType(_wheelType);
}

void WheelShowView::disposeWheelReveal()
{
    if (const auto reveal = std::exchange(_bonusWheelReveal, nullptr)) {
        reveal->dispose();
    }
}

void WheelShowView::createWheelRound(const WheelOfFortuneSpunCommand& result)
{
    if (hasWheelRound()) {
        _leaderboard->respondBonusGameEnd();
        _bonusGameComponent->dispose();
    }
    _bonusGameComponent = _bonusGameContainer->add<BonusGameComponent>(*_tableProperties);
    _bonusGameComponent->init(_leaderboard, _wheelType, _centerWinningSeatNumber, result,
                              [this] { bonusGameFinished(); });
    _reels->setScatterSymbolType("");
    SoundManager::getInstance().playSound(RHSoundManager::BONUS_ROUND_TRANSITION, 0.25);
}

void WheelShowView::showWheelRound()
{
    _background->showOverlay(true);
    _bonusGameComponent->showBonusWheel();
    Services::playerService().requestLatestBalance();
}

void WheelShowView::pollStatus()
{
    _polling.cancel();
    pollStatus(engine::now(), POLL_INTERVAL);
}

void WheelShowView::pollStatus(engine::Seconds start, engine::Seconds pause)
{
    Services::serverSender().fetchStatus();
    const engine::Seconds next =
        engine::now() - start < STEADY_POLLING ? POLL_INTERVAL : std::min(2 * pause, LONGEST_POLL_PAUSE);
    _polling = after(lifetime(), next, [this, start, next] { pollStatus(start, next); });
}

void WheelShowView::resumeIfShowIsOver()
{
    if (!_awaitsEndOfRound && !_awaitsNewGame) {
        bonusRoundComplete();
        _polling.cancel();
        _resumption = after(lifetime(), RESUME_DELAY, [this] { _reelsService->enableAfterBonusGame(); });
    }
}

}
