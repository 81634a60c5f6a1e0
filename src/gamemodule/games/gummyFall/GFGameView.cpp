/*
 * Leads the screen from the race through the bonus game and back to the reels, driven by table
 * messages that need not keep step with the show. Steps that come during a spin are held until the
 * reels stop. createBonusGame() makes the bonus game, openBonusGame() shows it after a short
 * intro, and onBonusGameResults() gives it its outcome. Play goes on when the show is over and the
 * next game has started, and whichever comes last gets through resumeIfSettled(). If a new game
 * starts with no results received or waiting, the bonus game is aborted.
 */
#include "gamemodule/games/gummyFall/GFGameView.hpp"

#include "engine/core/Loop.hpp"
#include "engine/tween/Tween.hpp"
#include "gamemodule/Device.hpp"
#include "gamemodule/gameAssets/RHAssetsManager.hpp"
#include "gamemodule/games/gummyFall/GFControlPanel.hpp"
#include "gamemodule/games/gummyFall/GFGameConfig.hpp"
#include "gamemodule/games/gummyFall/GFLeaderboard.hpp"
#include "gamemodule/games/gummyFall/GFReels.hpp"
#include "gamemodule/games/gummyFall/bonusgame/GFBonusGame.hpp"
#include "gamemodule/games/gummyFall/playerFeedback/GFPlayerFeedbackComponent.hpp"
#include "games/slots/Pieces.hpp"
#include "games/slots/reels/ReelsService.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "infrastructure/services/Services.hpp"

#include <algorithm>
#include <cmath>

namespace reelhaven {

using engine::Tween;

namespace {

constexpr double BACKGROUND_SCALE = 1.1;
constexpr engine::Seconds INTRO = 1s;
constexpr engine::Seconds FADE = 0.6s;

}

GFGameView::GFGameView(engine::Deferred<> readyToBegin)
    : SlotsGameView(std::make_unique<GFGameConfig>(), std::move(readyToBegin))
{
}

void GFGameView::onBonusGameFinished()
{
    returnToReels();
    // Needs the settlement that onBonusGameResults() stored, so the bonus game may report its end
    // only after it has had its results.
    _settlement->shown = true;
    resumeIfSettled();
}

void GFGameView::setUp()
{
    SlotsGameView::setUp();
    RHAssetsManager::createGummyFallGameAssets(lifetime(), [this] { onGameAssetsLoaded(); });
}

void GFGameView::onGameAssetsLoaded()
{
    addBackground();
    // Added before the reels and the panel, it keeps a place for the later bonus game just above
    // the background.
    _bonusGameContainer = add<Sprite>();
    _reels = add<GFReels>(*_gameConfig);
    _controlPanel = add<GFControlPanel>(Device::isiPhoneX());
    _leaderboard = add<GFLeaderboard>();
    _playerFeedback = add<GFPlayerFeedbackComponent>(*_gameConfig);
    SlotsGameView::onGameAssetsLoaded();
}

void GFGameView::listenToTable()
{
    SlotsGameView::listenToTable();
    listenToRaceClock();
    engine::MessageBus& bus = Services::bus();
    bus.on(this, &GFGameView::handleWheelUnlockedCommand);
    bus.on(this, &GFGameView::onSeatedAtWheel);
    bus.on(this, &GFGameView::onSelectLuckyPositions);
    bus.on(this, &GFGameView::onLuckyPositionSelected);
    bus.on(this, &GFGameView::onBonusGameResults);
    bus.on(this, &GFGameView::bonusSymbolsCollected);
    bus.on(this, &GFGameView::handleGameStartedCommand);
}

void GFGameView::showPhaseOneBanner()
{
    showBanner(Language::MSG_GF_PHASE1_TITLE, phrase(Language::MSG_GF_PHASE1_STARTED));
}

void GFGameView::handleWheelUnlockedCommand(const WheelUnlockedCommand& command)
{
    // True means that the step was put off. The replay calls this method again with its own copy
    // of the command.
    if (!holdWithinGame([this, command] { handleWheelUnlockedCommand(command); })) {
        endRace(command, [this](const ISlotsGizmo& winner) {
            showBanner(Language::MSG_GF_PHASE1_TITLE, phraseAbout(Language::MSG_GF_PHASE1_COMPLETED, winner));
        });
    }
}

void GFGameView::onSeatedAtWheel(const SeatedAtWheelCommand& command)
{
    ISlotsGizmo* gizmo = gizmoOfSeat(command.seatNumber);
    if (!gizmo || holdWithinGame([this, command] { onSeatedAtWheel(command); })) {
        return;
    }
    // The first player seated in a game becomes the star player and later ones are participants.
    // If seat 4 comes before seat 2, seat 4 is the star. The next game's start resets the flag.
    const bool isStar = !std::exchange(_starPlayerSelected, true);
    gizmo->setBonusWheelSeat(isStar ? ISlotsGizmo::BONUSGAME_STARPLAYER : ISlotsGizmo::BONUSGAME_PARTICIPENT);
    gizmo->playSeatedAnimation();
    if (isStar) {
        _leaderboard->showLeaderboardTimer();
        _leaderboard->respondOnSeatedInBonusGame();
        const auto key =
            gizmo->me() ? Language::MSG_GF_PHASE2_YOU_STAR_PLAYER : Language::MSG_GF_PHASE2_OTHER_STAR_PLAYER;
        showBanner(Language::MSG_GF_PHASE2_TITLE, phraseAbout(key, *gizmo), STAR_PLAYER_OVERLAY);
    }
}

void GFGameView::onSelectLuckyPositions(const SelectLuckyPositionsCommand& command)
{
    // From here on the flag tells whether a new game has started since this selection.
    _gameStartedReceived = false;
    _selectionHeld = true;
    // Not held through holdWithinGame(), which would drop the selection once a new game starts.
    // createBonusGame() decides that for itself, as results may already be waiting.
    if (!isSpinInProgress(&GFGameView::createBonusGame, command)) {
        createBonusGame(command);
    }
}

void GFGameView::onLuckyPositionSelected(const LuckyPositionSelectedCommand& command)
{
    if (_bonusGame) {
        _bonusGame->onLuckyPositionSelected(command.seatNumber, command.option);
    }
}

void GFGameView::onBonusGameResults(const GFBonusGameResults& results)
{
    // Newer results replace those still waiting for a bonus game.
    _resultsRetry.cancel();
    if (!_bonusGame) {
        // The results can overtake a selection that is held by a spin, so they are tried again
        // every second until there is a bonus game.
        _resultsRetry = after(lifetime(), 1s, [this, results] { onBonusGameResults(results); });
        return;
    }
    // Only the first results count, and a repeat must not reset the settlement.
    if (_bonusGame->resoultsReceived()) {
        return;
    }
    _settlement = {.balance = results.balance};
    _bonusGame->bonusGameResults(results.balls, results.results);
    if (std::ranges::any_of(results.results, [this](const auto& entry) { return isOwnSeat(entry.seat); })) {
        _controlPanel->updateBonusBank(0, true);
    }
}

void GFGameView::handleGameStartedCommand(const GameStartedCommand& command)
{
    // Makes every step held so far out of date.
    ++_gameNumber;
    _newGameBalance = command.balance;
    _gameStartedReceived = true;
    _starPlayerSelected = false;
    _reelsService->updateReelSettingsAccordingToReelsPhase(true);

    // With results received or waiting, the show runs to its end, and this call often returns
    // early because onBonusGameFinished() has yet to come.
    if (_bonusGame && (_bonusGame->resoultsReceived() || _resultsRetry.active())) {
        resumeIfSettled();
    } else if (_bonusGame) {
        abortBonusGame();
    } else {
        // Results that nothing is going to show would wait for the next game's bonus, with their old balance.
        if (!_selectionHeld) {
            _resultsRetry.cancel();
        }
        _reels->removeFrameDecoration();
        _leaderboard->respondBonusGameEnd();
    }
}

void GFGameView::bonusSymbolsCollected(const BonusSymbolsCollectedCommand& command)
{
    countBonusSymbols(command);
    if (isOwnSeat(command.seatNumber)) {
        _reels->bonusSymbolsCollected(command.bonusSymbolsCollected);
    }
}

bool GFGameView::holdWithinGame(std::function<void()> replay)
{
    // Outside a spin this returns false, and the caller goes on at once.
    return isSpinInProgress(&GFGameView::replayHeldStep, HeldStep{_gameNumber, std::move(replay)});
}

void GFGameView::replayHeldStep(const HeldStep& step)
{
    // A step held in game 3 is dropped if game 4 has started by the time the reels stop.
    if (step.gameNumber == _gameNumber) {
        step.replay();
    }
}

void GFGameView::addBackground()
{
    // One picture serves for both halves. It is anchored by its right edge in the middle of the
    // stage, and the negative scale mirrors it onto the right side.
    for (const double side : {-1, 1}) {
        const auto half = addPicture(*this, "gummy_bg", {GameArea::stageWidth() / 2, GameArea::stageHeight() / 2});
        half->alignPivot(engine::HAlign::Right, engine::VAlign::Center);
        half->setScale(side * BACKGROUND_SCALE * GameArea::scaleX(), BACKGROUND_SCALE * GameArea::scaleY());
    }
}

void GFGameView::showBanner(std::string_view titleKey, const std::string& message, std::string_view overlay)
{
    _playerFeedback->showNotificationMessage(phrase(titleKey), message, GFBonusGame::BANNER_ICON,
                                             GFBonusGame::BANNER_BACKGROUND, overlay);
}

void GFGameView::createBonusGame(const SelectLuckyPositionsCommand& command)
{
    _selectionHeld = false;
    // A new game began while the selection was held. The bonus is then over before it was seen,
    // unless results are waiting that still have to be shown and settled.
    const bool calledOff = _gameStartedReceived && !_resultsRetry.active();
    if (calledOff || !_tableProperties) {
        return;
    }
    if (_bonusGame) {
        _leaderboard->respondBonusGameEnd();
        _bonusGame->dispose();
    }
    // A balance left over from an earlier bonus game must not settle this one.
    _settlement.reset();
    cancelRacePause();
    _reelsService->disableWhileInBonusGame();
    _bonusGame = _bonusGameContainer->add<GFBonusGame>(_tableProperties, _playerFeedback);
    _bonusGame->setPosition(GameArea::stageWidth() / 2, GameArea::stageHeight() / 2);

    // The clock keeps running during the intro, so the time gone by is taken off: 15000 ms less
    // 1.2 s gives 13 whole seconds. The tiny addition keeps an exact 14 from turning into 13 by a
    // rounding error.
    _intro = after(_bonusGame->lifetime(), INTRO, [this, command, arrival = engine::now()] {
        GFBonusGameDetails details = detailsOf(command);
        const engine::Seconds left = engine::Milliseconds(command.remainingTime) - (engine::now() - arrival);
        details.remainingTime = engine::clampToInt(std::floor(left.count() + 1e-6), 0);
        openBonusGame(details);
    });
}

void GFGameView::openBonusGame(const GFBonusGameDetails& details)
{
    _reels->removeFrameDecoration();
    _leaderboard->respondOnSeatedInBonusGame();
    _leaderboard->setTouchable(false);
    _leaderboard->respondBonusGameBegin(true, false);
    Tween(*_leaderboard, FADE).to(ALPHA, 0).delay(0.7s).start(_bonusGame->lifetime());
    makeRoomForBonus(true);
    hideReelsAndPanel();
    _bonusGame->onShow();
    _bonusGame->init(details, [this] { onBonusGameFinished(); });
}

GFBonusGameDetails GFGameView::detailsOf(const SelectLuckyPositionsCommand& command) const
{
    GFBonusGameDetails details;
    for (const auto& [seat, picks] : command.details) {
        ISlotsGizmo* gizmo = gizmoOfSeat(seat);
        // Unknown seats are skipped, and so are those beyond the places the bonus game has.
        if (!gizmo || details.seatNumbers.size() == GFBonusGame::MAX_PLAYERS) {
            continue;
        }
        if (gizmo->me()) {
            // The first seat in the command is the star player's.
            details.starPlayer = seat == command.details.front().seat;
            details.spectator = false;
            details.luckyPositionAmount = engine::toInt32(picks);
        }
        // Both lists grow together, so one index means the same player in each.
        details.seatNumbers.push_back(seat);
        details.bonusPlayers.push_back(share(*gizmo));
    }
    return details;
}

// Serves the normal end and the abort alike. It still uses _bonusGame, so callers let go of that
// only afterwards.
void GFGameView::returnToReels()
{
    _controlPanel->onShow();
    _reels->onShow();
    _bonusGame->onHide();
    makeRoomForBonus(false);
    _leaderboard->setTouchable(true);
    // The fade-out starts with a delay and could otherwise still hide the leaderboard after its
    // return.
    killTweensOf(*_leaderboard);
    Tween(*_leaderboard, FADE).to(ALPHA, 1).start(lifetime());
    _leaderboard->respondBonusGameEnd();
}

void GFGameView::resumeIfSettled()
{
    if (!_settlement || !_settlement->shown || !_gameStartedReceived) {
        return;
    }
    // Emptied as it is read, so the play resumes only once.
    const double balance = std::exchange(_settlement, std::nullopt)->balance;
    // From here showHoldsBalance() is false. The object itself lives on until its spectator flag
    // has been read.
    const auto finished = std::exchange(_bonusGame, nullptr);
    showPhaseOneBanner();
    // A spectator's balance owes nothing to the results. The player may yet have been one of the bonus players, for
    // damage can cost the change that seated them, and the new game's status gives the balance as the table holds it.
    showBalanceAfter(0.4s, finished->spectator() ? _newGameBalance : balance);
    _reelsService->enableAfterBonusGame();
    finished->dispose();
}

void GFGameView::abortBonusGame()
{
    // Otherwise a bonus game aborted during its intro would still open.
    _intro.cancel();
    _reels->removeFrameDecoration();
    returnToReels();
    _reelsService->cancelAutoSpin();
    _reelsService->enableAfterBonusGame();
    _controlPanel->updateBonusBank(0, true);

    const auto abandoned = std::exchange(_bonusGame, nullptr);
    // Disposed only after the fade, and on its own lifetime, so the timer lapses if the game goes
    // earlier.
    after(abandoned->lifetime(), FADE, [game = abandoned.get()] { game->dispose(); });
}

}
