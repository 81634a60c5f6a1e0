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

constexpr engine::Seconds POLL_INTERVAL = 3s;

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
    const auto poll = [] { Services::serverSender().fetchStatus(); };
    poll();
    _polling.cancel();
    _polling = every(lifetime(), POLL_INTERVAL, poll);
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
