/*
 * Builds the table from its themed parts and turns bus messages into banners, leaderboard changes
 * and the wheel round. Asset loading starts in setUp, and the children are made once it has
 * finished. The unlocked message ends the race, seated messages then name the star player and the
 * participants, and the spun message starts a timed sequence that reveals the wheel and creates
 * its round. The handlers for unlocking, seating, wheel type and wheel spin first ask
 * isSpinInProgress and leave when it says yes, so they do not change the table under turning
 * reels.
 */
#include "gamemodule/games/carnivalLoops/CLGameView.hpp"

#include "engine/tween/Timeline.hpp"
#include "gamemodule/Device.hpp"
#include "gamemodule/gameAssets/RHAssetsManager.hpp"
#include "gamemodule/games/carnivalLoops/CLBackground.hpp"
#include "gamemodule/games/carnivalLoops/CLControlPanel.hpp"
#include "gamemodule/games/carnivalLoops/CLGameConfig.hpp"
#include "gamemodule/games/carnivalLoops/CLLeaderboard.hpp"
#include "gamemodule/games/carnivalLoops/CLReels.hpp"
#include "gamemodule/games/carnivalLoops/playerFeedback/CLPlayerFeedbackComponent.hpp"
#include "gamemodule/services/RHSoundManager.hpp"
#include "games/slots/bonusGame/BonusWheelReveal.hpp"
#include "games/slots/reels/ReelsService.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {
namespace {

constexpr std::string_view BANNER_ICON = "rh";

}

CLGameView::CLGameView(engine::Deferred<> readyToBegin)
    : WheelShowView(std::make_unique<CLGameConfig>(), std::move(readyToBegin))
{
}

// Counterpart of the makeRoomForBonus(true) call in playAnnouncement: the round is closed and the
// layout given back before the shared ending runs.
void CLGameView::bonusGameFinished()
{
    bonusRoundComplete();
    makeRoomForBonus(false);
    WheelShowView::bonusGameFinished();
}

void CLGameView::setUp()
{
    WheelShowView::setUp();
    // The children do not exist until the callback runs, so nothing that uses the reels, the panel
    // or the leaderboard may be called from here directly.
    RHAssetsManager::createCarnivalLoopsGameAssets(lifetime(), [this] { onGameAssetsLoaded(); });
}

void CLGameView::onGameAssetsLoaded()
{
    _background = add<CLBackground>();
    _reels = add<CLReels>(*_gameConfig);
    _controlPanel = add<CLControlPanel>(Device::isiPhoneX());
    // The panel starts at the same left offset the config gives for the reels, so a change to that
    // offset moves both.
    _controlPanel->setX(_gameConfig->reelsOffsetFromLeft());
    _leaderboard = add<CLLeaderboard>();
    _bonusGameContainer = add<Sprite>();
    _playerFeedback = add<CLPlayerFeedbackComponent>(*_gameConfig);
    // The shared step comes last, when the members above are filled and it can use them.
    WheelShowView::onGameAssetsLoaded();
}

void CLGameView::listenToTable()
{
    WheelShowView::listenToTable();
    listenToRaceClock();
    engine::MessageBus& bus = Services::bus();
    bus.on(this, &CLGameView::handleWheelUnlockedCommand);
    bus.on(this, &CLGameView::handleSeatedAtWheelCommand);
    bus.on(this, &CLGameView::handleBonusWheelTypeSelectedCommand);
    bus.on(this, &CLGameView::handlescatteredWheelsAchievedCommand);
    bus.on(this, &CLGameView::handleWheelOfFortuneSpunCommand);
}

void CLGameView::showPhaseOneBanner()
{
    _playerFeedback->showNotificationMessage(phrase(Language::MSG_CL_PHASE1_TITLE),
                                             phrase(Language::MSG_CL_PHASE1_STARTED), BANNER_ICON);
}

void CLGameView::onControlPanelBack()
{
    _controlPanel->updateDisplayValues();
}

// The message goes along with the handler to isSpinInProgress. Only when no spin is running does
// the race end, and endRace then supplies the winner for the banner.
void CLGameView::handleWheelUnlockedCommand(const WheelUnlockedCommand& command)
{
    if (isSpinInProgress(&CLGameView::handleWheelUnlockedCommand, command)) {
        return;
    }
    endRace(command, [this](const ISlotsGizmo& winner) {
        _playerFeedback->showNotificationMessage(phrase(Language::MSG_CL_PHASE1_TITLE),
                                                 phraseAbout(Language::MSG_CL_PHASE1_COMPLETED, winner), BANNER_ICON);
    });
}

// Seats one player at the wheel. Wheel seat 0 makes the star player, any other number a
// participant: a command for table seat 3 with wheel seat 0 makes the gizmo of seat 3 the star and
// stores 3 as the centre winner. A seat without a gizmo is ignored before anything is recorded.
void CLGameView::handleSeatedAtWheelCommand(const SeatedAtWheelCommand& command)
{
    ISlotsGizmo* gizmo = gizmoOfSeat(command.seatNumber);
    if (!gizmo || isSpinInProgress(&CLGameView::handleSeatedAtWheelCommand, command)) {
        return;
    }
    addBonusRoundWinner(command.seatNumber);

    const bool isStar = command.bonusWheelSeat == 0;
    if (isStar) {
        _centerWinningSeatNumber = command.seatNumber;
        announceStarPlayer(*gizmo);
    }
    gizmo->setBonusWheelSeat(isStar ? ISlotsGizmo::BONUSGAME_STARPLAYER : ISlotsGizmo::BONUSGAME_PARTICIPENT);
    gizmo->playSeatedAnimation();
    if (command.starPlayerSeat && !_reels->isSpinInProgress()) {
        _leaderboard->respondOnSeatedInBonusGame();
    }
}

void CLGameView::handleBonusWheelTypeSelectedCommand(const BonusWheelTypeSelectedCommand& command)
{
    if (!isSpinInProgress(&CLGameView::handleBonusWheelTypeSelectedCommand, command)) {
        _wheelType = command.wheelType;
    }
}

// Unlike the other wheel messages this one is recorded even during a spin, since it only adds a
// winner and shows nothing.
void CLGameView::handlescatteredWheelsAchievedCommand(const ScatteredWheelsAchievedCommand& command)
{
    addBonusRoundWinner(command.centerSeatNumber);
}

void CLGameView::handleWheelOfFortuneSpunCommand(const WheelOfFortuneSpunCommand& command)
{
    if (isSpinInProgress(&CLGameView::handleWheelOfFortuneSpunCommand, command)) {
        return;
    }
    // On an initial rendering the player finds a bonus already under way and gets a popup;
    // otherwise the leaderboard reacts. The announcement follows in both cases.
    if (command.isInitialRendering) {
        showBonusInProgressPopup();
    } else if (!_reels->isSpinInProgress()) {
        _leaderboard->respondOnSeatedInBonusGame();
    }
    pauseForWheelRound(command);
    playAnnouncement(command);
}

// playAnnouncement makes the same switch of strips when it creates a wheel round, so it is needed
// here only when there is no round.
void CLGameView::handleGameStartedCommand()
{
    WheelShowView::handleGameStartedCommand();
    if (!hasWheelRound()) {
        // The next stops are positions on the first phase's strips.
        _reelsService->updateReelSettingsAccordingToReelsPhase(true);
    }
}

void CLGameView::announceStarPlayer(const ISlotsGizmo& star)
{
    _leaderboard->showLeaderboardTimer();
    _leaderboard->respondOnSeatedInBonusGame();
    // Takes a list of player ids, which here holds the star player alone.
    _leaderboard->dimLeaderboard({star.playerID().value_or("")});
    const auto key = star.me() ? Language::MSG_CL_PHASE2_YOU_STAR_PLAYER : Language::MSG_CL_PHASE2_OTHER_STAR_PLAYER;
    _playerFeedback->showNotificationMessage(phrase(Language::MSG_CL_PHASE2_TITLE), phraseAbout(key, star), BANNER_ICON,
                                             {}, STAR_PLAYER_OVERLAY);
}

// Times are counted from the start of the sequence. The wheel is revealed at 2.5 s and told to
// hide at 13.7 s, so it shows for 11.2 s, and it is disposed of at 14.7 s, which leaves one second
// for the hiding.
void CLGameView::playAnnouncement(const WheelOfFortuneSpunCommand& command)
{
    SoundManager::getInstance().playSound(RHSoundManager::REELHAVEN_REVEAL);
    _playerFeedback->showNotificationMessage(phrase(Language::MSG_CL_PHASE2_TITLE), phrase(outcomeOfContest()),
                                             BANNER_ICON);
    _reels->removeFrameDecoration();

    engine::Timeline sequence(startSequence());
    sequence.insert(2.5s, [this] {
        createWheelReveal();
        _bonusWheelReveal->showWheelReveal();
        _leaderboard->respondBonusGameBegin(true, false);
        makeRoomForBonus(true);
        hideReelsAndPanel();
    });
    // The command is captured by copy because this step runs long after the handler that received
    // the reference has returned. The round has to be created before it can be shown.
    sequence.insert(13.7s, [this, command] {
        _bonusWheelReveal->hideWheelReveal();
        createWheelRound(command);
        showWheelRound();
        _reelsService->updateReelSettingsAccordingToReelsPhase(true);
    });
    sequence.insert(14.7s, [this] { disposeWheelReveal(); });
}

// Picks the banner text from the player's own role. The me() test matters because the seat looked
// up may not be the player's: the result is then the missed-out text, even if that seat holds a
// star.
std::string_view CLGameView::outcomeOfContest() const
{
    // The pinned copy of the own gizmo never has a role, so this asks the seat itself.
    const ISlotsGizmo& own = *_leaderboard->gizmos()[_leaderboard->playerSeatNumber()];
    if (own.me() && own.isStarPlayerInBonusRound()) {
        return Language::MSG_CL_PHASE2_COMPLETED_STAR_PLAYER;
    }
    return own.me() && own.isParticipantInBonusRound() ? Language::MSG_CL_PHASE2_COMPLETED_YOU_PARTICIPANT
                                                       : Language::MSG_CL_PHASE2_COMPLETED_YOU_MISSED_OUT;
}

}
