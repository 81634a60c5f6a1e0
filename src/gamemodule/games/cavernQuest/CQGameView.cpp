/*
 * Runs the table and swaps it for a bonus game and back. A bonus start builds the game and hides
 * the table after an intro; the round messages are then passed on to it. The table returns once
 * the final results have been presented and the next game has started, or at once if that game
 * starts before any final results. _bonusGame is set only while a bonus game is in charge, and the
 * handlers use it as their guard. The scopes _intro and _ending hold the delayed steps, so that
 * each group can be cancelled as a whole.
 */
#include "gamemodule/games/cavernQuest/CQGameView.hpp"

#include "engine/core/Loop.hpp"
#include "gamemodule/Device.hpp"
#include "gamemodule/gameAssets/RHAssetsManager.hpp"
#include "gamemodule/games/cavernQuest/CQBackground.hpp"
#include "gamemodule/games/cavernQuest/CQControlPanel.hpp"
#include "gamemodule/games/cavernQuest/CQGameConfig.hpp"
#include "gamemodule/games/cavernQuest/CQLeaderboard.hpp"
#include "gamemodule/games/cavernQuest/CQReels.hpp"
#include "gamemodule/games/cavernQuest/bonus/CQBonusGame.hpp"
#include "gamemodule/games/cavernQuest/playerFeedback/CQPlayerFeedbackComponent.hpp"
#include "gamemodule/services/RHSoundManager.hpp"
#include "games/slots/commands/TableCommands.hpp"
#include "games/slots/commands/WheelCommands.hpp"
#include "games/slots/reels/ReelsService.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {

using namespace engine;

namespace {

constexpr std::string_view BANNER_SKIN = "cavernquest";

constexpr Seconds INTRO_TIME = 3s;
constexpr Seconds RETURN_TIME = 0.8s;
// Counted from the same moment as RETURN_TIME, so the old bonus game is removed 3.2 s after the
// reels are enabled again.
constexpr Seconds REMOVAL_DELAY = 4s;
constexpr Seconds ABORT_TIME = 0.6s;
constexpr double ABORT_SCALE = 0.85;

}

CQGameView::CQGameView(Deferred<> readyToBegin)
    : SlotsGameView(std::make_unique<CQGameConfig>(), std::move(readyToBegin))
{
}

void CQGameView::setUp()
{
    SlotsGameView::setUp();
    RHAssetsManager::createCavernQuestGameAssets(lifetime(), [this] { onGameAssetsLoaded(); });
}

// The leaderboard is added after the bonus container and lies over it, which is why its touches
// are switched off during a bonus game. The shared step comes last and finds the members filled.
void CQGameView::onGameAssetsLoaded()
{
    add<CQBackground>();
    _reels = add<CQReels>(*_gameConfig);
    _bonusGameContainer = add<Sprite>();
    _leaderboard = add<CQLeaderboard>();
    _controlPanel = add<CQControlPanel>(Device::isiPhoneX());
    _playerFeedback = add<CQPlayerFeedbackComponent>(*_gameConfig);
    SlotsGameView::onGameAssetsLoaded();
}

void CQGameView::listenToTable()
{
    SlotsGameView::listenToTable();
    MessageBus& bus = Services::bus();
    bus.on(this, &CQGameView::handleWheelsUnlockedCommand);
    bus.on(this, &CQGameView::onBonusGameStarted);
    bus.on(this, &CQGameView::onSelectLuckyPosition);
    bus.on(this, &CQGameView::onLuckyPositionSelected);
    bus.on(this, &CQGameView::onBonusRoundResults);
    bus.on(this, &CQGameView::onBonusGameResults);
    bus.on(this, &CQGameView::countBonusSymbols);
    bus.on<GameStartedCommand>(lifetime(), [this] { handleGameStartedCommand(); });
    // Leaving for the lobby ends automatic spinning, so no further spin is started on the way out.
    bus.on<GoBackToLobbyMessage>(lifetime(), [this] { _reelsService->cancelAutoSpin(); });
}

void CQGameView::showPhaseOneBanner()
{
    showBanner(Language::MSG_CQ_PHASE1_TITLE, phrase(Language::MSG_CQ_PHASE1_STARTED));
}

void CQGameView::showBanner(std::string_view titleKey, const std::string& message)
{
    _playerFeedback->showNotificationMessage(phrase(titleKey), message, BANNER_SKIN, BANNER_SKIN);
}

// Empty when the seat the leaderboard reports is not the player's own; the bonus game is then
// built without an own seat.
std::optional<std::size_t> CQGameView::ownSeat() const
{
    const std::size_t seat = _leaderboard->playerSeatNumber();
    return isOwnSeat(static_cast<double>(seat)) ? std::optional(seat) : std::nullopt;
}

void CQGameView::handleWheelsUnlockedCommand(const WheelUnlockedCommand& command)
{
    if (isSpinInProgress(&CQGameView::handleWheelsUnlockedCommand, command)) {
        return;
    }
    endRace(command, [this](const ISlotsGizmo& winner) {
        const auto key = winner.me() ? Language::MSG_CQ_PHASE1_COMPLETED_YOU : Language::MSG_CQ_PHASE1_COMPLETED_OTHER;
        showBanner(Language::MSG_CQ_PHASE1_TITLE, phraseAbout(key, winner));
        SoundManager::getInstance().playSound(RHSoundManager::FIRST_TO_20_ANNOUNCEMENT);
    });
}

// Replaces whatever is left of an earlier bonus game with a new one. Nothing happens without table
// properties, which the new game needs.
void CQGameView::onBonusGameStarted(const BonusGameStartedCommand& command)
{
    if (!_tableProperties || isSpinInProgress(&CQGameView::onBonusGameStarted, command)) {
        return;
    }
    // A bad round order throws here, while the table is still as it was.
    const auto bonusGame =
        make<CQBonusGame>(_leaderboard->gizmos(), command.bonusRoundsOrder, ownSeat(), _tableProperties);

    // Steps left from the previous game must go first. If a new game began 2 s after a return, the
    // removal due at 4 s would otherwise empty the container with the new game in it.
    _intro.cancelAll();
    _ending.cancelAll();
    _bonusGameContainer->disposeChildren();
    // A fresh deferred, so that a game start received earlier cannot count as the one that ends
    // this bonus game.
    _gameStartedReceived = {};
    cancelRacePause();
    // Paired with enableAfterBonusGame, which both ways out of the bonus game call after a delay.
    _reelsService->disableWhileInBonusGame();

    _bonusGame = _bonusGameContainer->addChild(bonusGame);
    _bonusGame->setScale(GameArea::scaleX(), GameArea::scaleY());
    _bonusGame->setPosition(GameArea::stageWidth() / 2, GameArea::stageHeight() / 2);

    // A star seat without a gizmo skips the announcement, but the bonus game still goes ahead.
    if (ISlotsGizmo* star = gizmoOfSeat(command.starPlayerSeat)) {
        announceStarPlayer(*star);
    }
    _leaderboard->respondBonusGameBegin(true, true);
    // The table stays visible for 3 s behind the announcement. The step belongs to _intro so that
    // an early end can stop it.
    after(_intro, INTRO_TIME, [this] {
        // The emptied column would take the touches that are meant for the option beneath it.
        _leaderboard->setTouchable(false);
        hideReelsAndPanel();
        restorePhaseOneReels();
    });
}

void CQGameView::announceStarPlayer(ISlotsGizmo& star)
{
    const auto key = star.me() ? Language::MSG_CQ_PHASE2_YOU_STAR_PLAYER : Language::MSG_CQ_PHASE2_OTHER_STAR_PLAYER;
    showBanner(Language::MSG_CQ_PHASE2_TITLE, phraseAbout(key, star));
    SoundManager::getInstance().playSound(RHSoundManager::STAR_PLAYER_ANNOUNCEMENT);
    star.setBonusWheelSeat(ISlotsGizmo::BONUSGAME_STARPLAYER);
}

// Shared by the intro and by the return to the table, so it may run twice for one bonus game.
void CQGameView::restorePhaseOneReels()
{
    _reels->removeFrameDecoration();
    _reelsService->updateReelSettingsAccordingToReelsPhase(true);
}

// Without a bonus game the message is dropped, which also covers messages that arrive after the
// table has come back. The remaining time is taken as milliseconds: 5000 means 5 s.
void CQGameView::onSelectLuckyPosition(const SelectLuckyPositionCommand& command)
{
    if (_bonusGame) {
        _bonusGame->notifyRoundStarted(command.bonusRoundType, command.winnerSeatNumbers, command.loserSeatNumbers,
                                       Milliseconds(command.timeRemaining));
    }
}

void CQGameView::onLuckyPositionSelected(const LuckyPositionSelectedCommand& command)
{
    if (_bonusGame) {
        _bonusGame->notifyLuckyPositionSelected(command.seatNumber, command.option);
    }
}

void CQGameView::onBonusRoundResults(const BonusRoundResultsCommand& command)
{
    if (_bonusGame) {
        _bonusGame->notifyRoundResults(command.losingOption, command.winnerSeatNumbers, command.loserSeatNumbers);
    }
}

void CQGameView::onBonusGameResults(const BonusGameResultsCommand& command)
{
    // A second set of results is ignored, as it would start another return for the same game.
    if (!_bonusGame || _bonusGame->finalResultsReceived()) {
        return;
    }
    // Both conditions are needed: the results must have been presented and the next game must have
    // started. If the presentation takes 6 s and the game starts after 4 s, the table comes back
    // at 6 s.
    whenAll(_ending, {_bonusGame->notifyBonusGameResults(command), _gameStartedReceived.promise()})
        .then(_ending, [this] { returnFromBonusGame(); });
}

// Three cases. Without a bonus game the table is simply reset. With one that lacks its final
// results, the bonus is aborted. With results already in, resolving the deferred is enough, and
// the return waits for their presentation.
void CQGameView::handleGameStartedCommand()
{
    // What a spin has held back belongs to the game that is over.
    dropHeldMessages();
    _gameStartedReceived.resolve();
    _controlPanel->updateBonusBank(0, true);
    if (!_bonusGame) {
        restorePhaseOneReels();
        _leaderboard->respondBonusGameEnd();
    } else if (!_bonusGame->finalResultsReceived()) {
        abortBonusGame();
    }
}

// Needs a bonus game, since the pointer is used without a test. The game gives up control here but
// stays in the container, so that it can still be seen while it leaves.
void CQGameView::bringTableBack()
{
    // If the bonus ends 1 s after its start, the intro step would otherwise fire 2 s later and
    // hide the table that has just returned.
    _intro.cancelAll();
    // The member is cleared in the same step, so from here on late round messages find no game to
    // reach.
    std::exchange(_bonusGame, nullptr)->standDown();
    restorePhaseOneReels();
    _reels->onShow();
    _controlPanel->onShow();
    _leaderboard->setTouchable(true);
    _leaderboard->respondBonusGameEnd();
}

// Used after a complete bonus game. The table returns at once, the reels can be used after 0.8 s,
// and the old game is removed at 4 s.
void CQGameView::returnFromBonusGame()
{
    bringTableBack();
    after(_ending, RETURN_TIME, [this] {
        _reelsService->enableAfterBonusGame();
        showPhaseOneBanner();
    });
    after(_ending, REMOVAL_DELAY, [this] { _bonusGameContainer->disposeChildren(); });
}

// Used when the next game starts before the final results. Enabling the reels and removing the
// bonus game both wait for the 0.6 s scaling to finish.
void CQGameView::abortBonusGame()
{
    Tween(*_leaderboard, ABORT_TIME).to(ALPHA, 1).start(_ending);
    // The target is relative to the stage scale: with a scaleX of 1.2 the game goes to 0.85 x 1.2
    // = 1.02.
    Tween(*_bonusGame, ABORT_TIME)
        .to(SCALE, ABORT_SCALE * GameArea::scaleX())
        .onComplete([this] {
            _reelsService->enableAfterBonusGame();
            _bonusGameContainer->disposeChildren();
        })
        .start(_ending);
    // Has to follow the tweens, because it clears _bonusGame, which the second one dereferences.
    bringTableBack();
}

}
