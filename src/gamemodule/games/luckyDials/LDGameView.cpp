/*
 * Leads the show from the first phase through the reveal of the chosen wheel to the wheel round.
 * Commands from the bus bring each step, and the reveal and the round wait in a slot of their own
 * until the reels stand. The choice of the wheel sets the type and the qualifier count that the
 * gizmos and banners use later, and the centre seat from the scattered wheels command names the
 * star player of the round.
 */
#include "gamemodule/games/luckyDials/LDGameView.hpp"

#include "engine/core/Loop.hpp"
#include "engine/tween/Timeline.hpp"
#include "gamemodule/Device.hpp"
#include "gamemodule/gameAssets/RHAssetsManager.hpp"
#include "gamemodule/games/luckyDials/LDBackground.hpp"
#include "gamemodule/games/luckyDials/LDControlPanel.hpp"
#include "gamemodule/games/luckyDials/LDGameConfig.hpp"
#include "gamemodule/games/luckyDials/LDLeaderboard.hpp"
#include "gamemodule/games/luckyDials/LDReels.hpp"
#include "gamemodule/games/luckyDials/playerFeedback/LDPlayerFeedbackComponent.hpp"
#include "gamemodule/services/RHSoundManager.hpp"
#include "games/slots/bonusGame/BonusWheelReveal.hpp"
#include "games/slots/reels/ReelsService.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "infrastructure/goodies/StringUtils.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {

LDGameView::LDGameView(engine::Deferred<> readyToBegin)
    : WheelShowView(std::make_unique<LDGameConfig>(), std::move(readyToBegin))
{
}

void LDGameView::setUp()
{
    WheelShowView::setUp();
    // The parts of the view are built only in the callback, so nothing before it may use them.
    RHAssetsManager::createLuckyDialsGameAssets(lifetime(), [this] { onGameAssetsLoaded(); });
}

// Later children lie over earlier ones, so the background comes first and the banner last. The
// base is called at the end, when all the parts exist.
void LDGameView::onGameAssetsLoaded()
{
    _background = add<LDBackground>();
    _reels = add<LDReels>(*_gameConfig);
    _controlPanel = add<LDControlPanel>(Device::isiPhoneX());
    _controlPanel->setX(_gameConfig->reelsOffsetFromLeft());
    _leaderboard = add<LDLeaderboard>();
    _bonusGameContainer = add<Sprite>();
    _playerFeedback = add<LDPlayerFeedbackComponent>(*_gameConfig);
    WheelShowView::onGameAssetsLoaded();
}

void LDGameView::listenToTable()
{
    WheelShowView::listenToTable();
    Services::bus().on(this, &LDGameView::bonusWheelTypeSelectedCommand);
    Services::bus().on(this, &LDGameView::handleScatteredWheelsAchievedCommand);
    Services::bus().on(this, &LDGameView::handleWheelOfFortuneSpunCommand);
}

void LDGameView::showPhaseOneBanner()
{
    _playerFeedback->showNotificationMessage(phrase(Language::MSG_LD_PHASE1_TITLE),
                                             phrase(Language::MSG_LD_PHASE1_STARTED), "rh");
}

void LDGameView::onStopReelSpin()
{
    WheelShowView::onStopReelSpin();

    // The wheel round calls off a reveal, so it may follow at once; waiting for another stop would be waiting for ever.
    for (std::function<void()>* waiting : {&_bonusWheelTypeAnnouncementWaiting, &_bonusGameWaiting}) {
        // Empties the slot before running it, so each sequence runs once and may itself leave a
        // new one waiting. The announcement goes before the wheel round.
        if (const auto sequence = std::exchange(*waiting, nullptr)) {
            sequence();
        }
    }
}

void LDGameView::bonusWheelTypeSelectedCommand(const BonusWheelTypeSelectedCommand& command)
{
    if (isSpinInProgress(&LDGameView::bonusWheelTypeSelectedCommand, command)) {
        return;
    }
    // One more than the edge winners: 4 of them make a count of 5.
    _bonusWheelQualifierCount = engine::clampToInt(command.edgeWinners + 1.0);
    // On an initial rendering the wheel is already chosen, so its look is set at once, without
    // reveal or banner.
    if (command.isInitialRendering) {
        chooseWheel(command.wheelType);
        _playerFeedback->dismissNotificationMesage();
        showPhaseTwoLook();
        return;
    }
    // Takes effect even while the reels still turn; the reveal enables them again near its end.
    _reelsService->disableWhileInBonusGame();
    // Copies the type, as the sequence may run after the command is gone.
    whenReelsStand(_bonusWheelTypeAnnouncementWaiting, [this, type = command.wheelType] {
        chooseWheel(type);
        playReveal();
    });
}

void LDGameView::handleScatteredWheelsAchievedCommand(const ScatteredWheelsAchievedCommand& command)
{
    _centerWinningSeatNumber = command.centerSeatNumber;
    addBonusRoundWinner(command.centerSeatNumber);
}

void LDGameView::handleWheelOfFortuneSpunCommand(const WheelOfFortuneSpunCommand& command)
{
    if (command.isInitialRendering) {
        showBonusInProgressPopup();
    }
    if (isSpinInProgress(&LDGameView::handleWheelOfFortuneSpunCommand, command)) {
        return;
    }
    // The pause begins at once, and only the round itself waits for the reels.
    pauseForWheelRound(command);
    whenReelsStand(_bonusGameWaiting, [this, command] { startWheelRound(command); });
}

// Runs the sequence now if the reels stand, or else stores it for `onStopReelSpin`. A slot holds
// one sequence, so a newer one replaces an older one still waiting.
void LDGameView::whenReelsStand(std::function<void()>& waiting, std::function<void()> sequence)
{
    if (_reels->isSpinInProgress()) {
        waiting = std::move(sequence);
    } else {
        sequence();
    }
}

// Sets both the type used by the banners and gizmos and the suffix of the scatter symbol, so the
// two stay in step.
void LDGameView::chooseWheel(const std::string& wheelType)
{
    _wheelType = wheelType;
    _reels->setScatterSymbolType("_" + wheelType);
}

// The times count from the start of the sequence. The winner's banner has two seconds before the
// reels go, the reveal then has ten seconds, from 2.2 to 12.2, and one more second passes before
// it is disposed of, so that it can be hidden first.
void LDGameView::playReveal()
{
    engine::Timeline sequence(startSequence());
    createWheelReveal();
    SoundManager::getInstance().playSound(RHSoundManager::REELHAVEN_REVEAL);

    sequence.insert(0.2s, [this] { announceRaceWinner(); });
    sequence.insert(2.2s, [this] {
        hideReelsAndPanel();
        _bonusWheelReveal->showWheelReveal();
    });
    sequence.insert(12.2s, [this] {
        _reels->onShow();
        _controlPanel->onShow();
        _bonusWheelReveal->hideWheelReveal();
    });
    sequence.insert(13.1s, [this] { _reelsService->enableAfterBonusGame(); });
    sequence.insert(13.2s, [this] {
        showPhaseTwoLook();
        showPhaseTwoBanner();
        disposeWheelReveal();
    });
}

void LDGameView::announceRaceWinner()
{
    const std::string name = StringUtils::shorterGizmoName(getGizmoNameWithMostScatterSymbols());
    _playerFeedback->showNotificationMessage(phrase(Language::MSG_LD_PHASE1_TITLE),
                                             phrase(Language::MSG_LD_PHASE1_COMPLETED, {name}), "rh");
    // A gizmo without a player passes an empty ID.
    _leaderboard->playFirstTo20ScatterSymbolsAnimation(getGizmoWithMostScatterSymbols().playerID().value_or(""));
}

// Needs the wheel type and the qualifier count to be set first, both after a reveal and on an
// initial rendering.
void LDGameView::showPhaseTwoLook()
{
    for (const GizmoPtr& gizmo : _leaderboard->gizmos()) {
        gizmo->setBonusGameType(_wheelType, _bonusWheelQualifierCount);
    }
    _reels->addFrameDecoration(PHASE_TWO_FRAME);
}

void LDGameView::showPhaseTwoBanner()
{
    // An unknown wheel leaves three empty texts, so the phrase still gets its three figures. The
    // ultimo wheel gives 2, 10 and 2500.
    engine::Json::Array figures{"", "", ""};
    if (const auto wheel = _gameConfig->bonusWheelData.find(_wheelType); wheel != _gameConfig->bonusWheelData.end()) {
        figures = {wheel->second.winners, wheel->second.minMultiplier, wheel->second.maxMultiplier};
    }
    _playerFeedback->showNotificationMessage(phrase(Language::MSG_LD_PHASE2_TITLE, {_wheelType}),
                                             phrase(Language::MSG_LD_PHASE2_STARTED, figures), _wheelType, _wheelType);
}

void LDGameView::startWheelRound(const WheelOfFortuneSpunCommand& command)
{
    createWheelRound(command);
    // Null if no gizmo has that seat; the round then goes on without a star player's mark and
    // banner.
    ISlotsGizmo* star = gizmoOfSeat(_centerWinningSeatNumber);
    if (star) {
        star->setBonusWheelSeat(ISlotsGizmo::BONUSGAME_STARPLAYER);
    }
    _leaderboard->respondBonusGameBegin(true, false);
    if (star) {
        const auto key = star->me() ? Language::MSG_LD_PHASE2_COMPLETED_YOU : Language::MSG_LD_PHASE2_COMPLETED_OTHER;
        // The choice of the wheel can have been lost with a broken connection.
        const std::string icon = _wheelType.empty() ? "rh" : _wheelType;
        _playerFeedback->showNotificationMessage(phrase(Language::MSG_CL_PHASE2_TITLE), phraseAbout(key, *star), icon,
                                                 _wheelType, STAR_PLAYER_OVERLAY);
    }

    // Leaves the banner 3.5 seconds before the reels and the panel make way for the wheels. The
    // frame of phase two goes last.
    after(startSequence(), 3.5s, [this] {
        makeRoomForBonus(true);
        hideReelsAndPanel();
        showWheelRound();
        _reels->removeFrameDecoration();
    });
}

}
