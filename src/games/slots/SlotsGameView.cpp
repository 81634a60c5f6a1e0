/*
 * Runs the screen of a slot machine: it passes table messages on to the reels service, the reels,
 * the control panel and the leaderboard. Listening starts in stages: setUp takes level-ups and
 * activation, the loaded assets add trouble and table properties, and the first properties add the
 * table's own messages. Messages that must not disturb a spin wait in a queue, which is played
 * when the reels stop. The balance has several sources, so a delayed one is cancelled when a newer
 * one replaces it.
 */
#include "games/slots/SlotsGameView.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "gamemodule/Device.hpp"
#include "gamemodule/commands/BonusGameCommands.hpp"
#include "gamemodule/components/RHPopupManager.hpp"
#include "gamemodule/popups/LevelUpPopup.hpp"
#include "games/slots/commands/WheelCommands.hpp"
#include "games/slots/controlpanel/BetRangeService.hpp"
#include "games/slots/controlpanel/ISlotsControlPanel.hpp"
#include "games/slots/data/Seats.hpp"
#include "games/slots/leaderboard/ISlotsGizmo.hpp"
#include "games/slots/leaderboard/Leaderboard.hpp"
#include "games/slots/playerFeedback/PlayerFeedbackComponent.hpp"
#include "games/slots/reels/ReelsService.hpp"
#include "games/trellion/avatar/AvatarHandler.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "games/trellion/resources/AssetMessages.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "games/trellion/social/SocialCenter.hpp"
#include "infrastructure/availability/ShowMaintenanceMessage.hpp"
#include "infrastructure/communication/ConnectionMessages.hpp"
#include "infrastructure/events/ApplicationStatusMessage.hpp"
#include "infrastructure/game/GameStatusMessages.hpp"
#include "infrastructure/goodies/StringUtils.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/payments/PaymentMessages.hpp"
#include "infrastructure/player/PlayerMessages.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/tracking/OrvaneTrackingService.hpp"
#include "infrastructure/tracking/RHOrvaneTrackerEvents.hpp"

#include <algorithm>

namespace reelhaven {

namespace {

constexpr engine::Logger LOG("SlotsGameView");

/// The loading screen shows the table's players meanwhile.
constexpr engine::Seconds SHOW_DELAY{5};

constexpr engine::Seconds RACE_ANNOUNCEMENT{4};
// Added to the winner's bonus bank at the end of the race: a bank of 400 becomes 400 * 1.25 = 500.
constexpr double RACE_WINNER_SHARE = 0.25;

// Both margins are multiplied by the horizontal scale of the game area before use.
constexpr double LEADERBOARD_MARGIN = 20;
constexpr double LEADERBOARD_MARGIN_BESIDE_NOTCH = 88;
constexpr double DISABLED_SIDE_PANEL_ALPHA = 0.3;

// Parts of the server's error texts, in its own spelling.
constexpr std::string_view BETTING_CLOSED = "Unable to bet, betting is not";
constexpr std::string_view WHEEL_STILL_SPINNING = "Unable to bet, your wheel spin is not complete";
// onBetFailedCommand also passes this text and TABLE_CLOSED to handleErrorText, so a failed bet
// and a server error take the same branch.
constexpr std::string_view INSUFFICIENT_FUNDS = "Insufficient founds";
constexpr std::string_view CONNECTION_LOST = "Network connection lost";
constexpr std::string_view TABLE_CLOSED = "Table closed";

void track(std::string_view event, const engine::Json::Array& extras)
{
    OrvaneTrackingService::getInstance().trackEvent(event, extras);
}

}

// The view stays hidden until the delay in setupTableProperties has run out; readyToBegin is
// resolved at that same moment.
SlotsGameView::SlotsGameView(std::unique_ptr<IGameConfig> config, engine::Deferred<> readyToBegin)
    : _gameConfig(std::move(config))
    , _readyToBegin(std::move(readyToBegin))
{
    setName("gameView");
    setVisible(false);
}

SlotsGameView::~SlotsGameView() = default;

// The handlers registered here can run before the assets are loaded, so they must not touch the
// reels service or the panel. A level-up that comes this early is just stored until a spin stops.
void SlotsGameView::setUp()
{
    Sprite::setUp();
    BetRangeService::getInstance().init();

    engine::MessageBus& bus = Services::bus();
    bus.on(this, &SlotsGameView::onPlayerLevelUpMessage);
    bus.on<ApplicationStatusMessage>(lifetime(), ApplicationStatusMessage::ACTIVATE,
                                     [this] { onAppActivatedMessage(); });
}

void SlotsGameView::onDispose()
{
    // The reels service is made in onGameAssetsLoaded, so a view disposed before that has none.
    if (_reelsService) {
        _reelsService->dispose();
    }
    Sprite::onDispose();
}

// The leaderboard, reels, control panel and social centre layer must exist by now, as they are
// used without a check. The reels service comes before the listeners because their handlers call
// it. The created message goes out last, so that table properties sent in answer to it find their
// listener.
void SlotsGameView::onGameAssetsLoaded()
{
    _leaderboard->setX((Device::isiPhoneX() ? LEADERBOARD_MARGIN_BESIDE_NOTCH : LEADERBOARD_MARGIN) *
                       GameArea::scaleX());
    addChild(_socialCenterLayer);
    rebuildSocialCenter();
    _reelsService = std::make_unique<ReelsService>(*_gameConfig, *_reels, *_controlPanel, [this] { onStopReelSpin(); });
    Services::bus().on(this, &SlotsGameView::onTablePropertiesMessage);
    listenToTrouble();
    Services::dispatcher().dispatch(GameViewCreatedMessage{});
}

// Called for the first table properties alone, so the handlers are registered once, and after the
// reels service exists.
void SlotsGameView::listenToTable()
{
    engine::MessageBus& bus = Services::bus();
    bus.on(this, &SlotsGameView::handleSeatJoinedCommand);
    bus.on(this, &SlotsGameView::handlePlayersCommand);
    bus.on(this, &SlotsGameView::handleSeatLeftCommand);
    bus.on(this, &SlotsGameView::handleSeatKickedCommand);
    bus.on(this, &SlotsGameView::handleReelsSpunCommand);
    bus.on(this, &SlotsGameView::handleBetPlacedCommand);
    bus.on(this, &SlotsGameView::handleBetSettledCommand);
    bus.on(this, &SlotsGameView::handleWheelsCollectedCommand);
    bus.on(this, &SlotsGameView::onScatterBonusMessage);
    bus.on<ReelsMessage>(lifetime(), ReelsMessage::REELS_PRESSED, [this] { _controlPanel->onReelsPressed(); });
    bus.on<PlayerBalanceMessage>(lifetime(), [this](const PlayerBalanceMessage& message) {
        _controlPanel->onPlayerBalanceMessage(message.balance);
    });
    bus.on<ChipPackagePurchasedMessage>(lifetime(), [this](const ChipPackagePurchasedMessage& message) {
        _controlPanel->updateBalance(message.newBalance, true);
    });
    bus.on<GameStartedCommand>(lifetime(),
                               [this](const GameStartedCommand& command) { showBalanceOfNewGame(command.balance); });
}

// Starts before the table properties are known, so that an error or a lost connection is handled
// during that wait too. The handlers need nothing but the reels service and the parts that are
// already built.
void SlotsGameView::listenToTrouble()
{
    engine::MessageBus& bus = Services::bus();
    bus.on(this, &SlotsGameView::handleReelsErrorMessage);
    bus.on(this, &SlotsGameView::onBetFailedCommand);
    bus.on(this, &SlotsGameView::onConnectionLostMessage);
    bus.on<TexturesRestoredMessage>(lifetime(), [this] { onTexturesRestored(); });
    bus.on<ShowMaintenanceMessage>(lifetime(), [this](const ShowMaintenanceMessage& message) {
        if (message.messageType == ShowMaintenanceMessage::MAINTENANCE_STARTS_NOW) {
            _reelsService->cancelAutoSpin();
        }
    });
    bus.on<ApplicationStatusMessage>(
        lifetime(), ApplicationStatusMessage::DEACTIVATE,
        [this](const ApplicationStatusMessage& message) { onAppDeactivatedMessage(message); });
}

// The first properties start the game, and later ones go to followNewerTableProperties. A message
// without properties changes nothing, so it cannot use up the first start.
void SlotsGameView::onTablePropertiesMessage(const TablePropertiesReceivedMessage& message)
{
    if (!message.tableProperties) {
        return;
    }
    if (_tableProperties) {
        followNewerTableProperties(message.tableProperties);
        return;
    }
    _tableProperties = message.tableProperties;
    listenToTable();
    setupTableProperties();
    // The balance arrives later than the stakes set below, so the bet button is updated twice:
    // once with the allowed stakes, and again when the balance is there.
    Services::playerService().requestLatestBalance().then(lifetime(), [this](double balance) {
        _controlPanel->updateBalance(balance, true);
        _controlPanel->updateBetButton();
    });
    BetRangeService::getInstance().resetOnTableProperties(_tableProperties->allowedUnitStakes());
    _controlPanel->updateBetButton();
}

void SlotsGameView::setupTableProperties()
{
    _reelsService->onTableProperties(_tableProperties);
    _controlPanel->onTableProperties(_tableProperties);
    _reels->onTableProperties(*_tableProperties);
    // The parts get their properties at once, while showing the view, the banner and the ready
    // signal wait for the delay together.
    after(lifetime(), SHOW_DELAY, [this] {
        setVisible(true);
        showGame();
        _readyToBegin.resolve();
    });
}

// Unlike the first start, this registers no listeners, asks for no balance and does not wait to
// show the view. The reels and the bet range get their follow calls here instead of the calls for
// a first set.
void SlotsGameView::followNewerTableProperties(TablePropertiesPtr properties)
{
    // Whatever the parts took from the older properties is set again, a stop already scheduled and the bet among it,
    // so that the first good set after one that was wrong mends the game.
    _tableProperties = std::move(properties);
    _reelsService->onTableProperties(_tableProperties);
    _controlPanel->onTableProperties(_tableProperties);
    _reels->followTableProperties(*_tableProperties);
    BetRangeService::getInstance().followAllowedBets(_tableProperties->allowedUnitStakes());
    _controlPanel->refreshBetButton();
}

void SlotsGameView::showGame()
{
    showPhaseOneBanner();
    track(RHOrvaneTrackerEvents::ENTER_GAME, {nameOf(_gameConfig->family)});
}

// Seats

void SlotsGameView::handleSeatJoinedCommand(const SeatJoinedCommand& command)
{
    playerJoined(command.playerData);
}

// Treats the list as the whole table and goes through the seats, not the players. With players on
// seats 0 and 2, seat 1 counts as left, or as a kick if it was the player's own. An entry whose
// seat number is outside the range matches no seat and is passed over.
void SlotsGameView::handlePlayersCommand(const PlayersCommand& command)
{
    // playerKicked sends the player back to the lobby, which can dispose this view in the middle
    // of the loop; the check stops it before the next seat touches the leaderboard.
    for (std::uint32_t seat = 0; seat < SEAT_COUNT && !disposed(); ++seat) {
        const auto player = std::ranges::find(command.players, seat, &PlayerData::seatNumber);
        if (player != command.players.end()) {
            playerJoined(*player);
        } else if (gizmoOfSeat(seat)->me()) {
            playerKicked();
        } else {
            playerLeft(seat);
        }
    }
}

void SlotsGameView::handleSeatLeftCommand(const SeatLeftCommand& command)
{
    if (command.isMe) {
        playerKicked();
    } else {
        playerLeft(command.seatNumber);
    }
}

void SlotsGameView::handleSeatKickedCommand(const SeatKickedCommand& command)
{
    handleSeatLeftCommand({.seatNumber = command.seatNumber, .isMe = command.isMe});
}

// A seat number that seatIndex refuses is dropped before it reaches the leaderboard.
void SlotsGameView::playerJoined(const PlayerData& player)
{
    if (!seatIndex(player.seatNumber)) {
        return;
    }
    _leaderboard->respondOnPlayerJoined(player);
    if (player.isMe) {
        _isPlayerOnTheTable = true;
        // The reels get a function, not a pointer, so they ask the leaderboard for the player's
        // gizmo at the time they need it.
        _reels->setPlayerGizmo([this] { return &_leaderboard->getPlayerGizmo(); });
    }
}

void SlotsGameView::playerLeft(std::uint32_t seatNumber)
{
    _leaderboard->respondOnPlayerLeft(seatNumber);
}

void SlotsGameView::playerKicked()
{
    // The flag is cleared in the same step that reads it, so a second call, or one made while the
    // message is being sent, does not dispatch the lobby message again.
    if (std::exchange(_isPlayerOnTheTable, false)) {
        Services::dispatcher().dispatch(GoBackToLobbyMessage{});
    }
    PopupManager::getInstance().addPopup(RHPopupManager::KICKED_NOTIFICATION);
}

// Gives null for a number that is no seat, so callers with a number from the server must check the
// result.
ISlotsGizmo* SlotsGameView::gizmoOfSeat(double seatNumber) const
{
    const auto seat = seatIndex(seatNumber);
    return seat ? _leaderboard->gizmos()[*seat].get() : nullptr;
}

// On a tie the first gizmo in leaderboard order wins: counts of 3, 7 and 7 give the second. The
// leaderboard must hold at least one gizmo, as the result is dereferenced unchecked.
ISlotsGizmo& SlotsGameView::getGizmoWithMostScatterSymbols() const
{
    return **std::ranges::max_element(_leaderboard->gizmos(), {},
                                      [](const auto& gizmo) { return gizmo->scatterCount(); });
}

std::string SlotsGameView::getGizmoNameWithMostScatterSymbols() const
{
    const ISlotsGizmo& best = getGizmoWithMostScatterSymbols();
    // With no symbols collected yet there is no leader, though the search above still returns a
    // gizmo.
    if (best.scatterCount() <= 0) {
        return "";
    }
    return best.me() ? "You" : best.playerName().value_or("");
}

// A spin

void SlotsGameView::handleBetPlacedCommand(const BetPlacedCommand& command)
{
    // During auto-spin the next bet can overtake the balance that a level-up or a bonus has yet to show.
    _delayedBalance.cancel();
    _controlPanel->updateBalance(command.newBalance, true);
}

void SlotsGameView::handleReelsSpunCommand(const ReelsSpunCommand& command)
{
    _reelsService->spinResultReceived(command.reelIndexes);
}

void SlotsGameView::handleBetSettledCommand(const BetSettledCommand& command)
{
    track(RHOrvaneTrackerEvents::BET_SETLED,
          {nameOf(_gameConfig->family), engine::numberToText(command.totalWinAmount)});
    _reelsService->winlinesResultReceived(command.winDetails, command.bigWin);
    _controlPanel->updateBalance(command.newBalance, false);
}

void SlotsGameView::handleWheelsCollectedCommand(const WheelsCollectedCommand& command)
{
    // While a spin is under way the counts on the gizmos and the bonus bank stay as they are.
    if (isSpinInProgress(&SlotsGameView::handleWheelsCollectedCommand, command)) {
        return;
    }
    double ownBonus = 0;
    for (const WheelData& wheel : command.allWheelsCollected) {
        if (ISlotsGizmo* gizmo = gizmoOfSeat(wheel.seatNumber)) {
            gizmo->setScatterCount(engine::clampToInt(wheel.wheelsNum));
            ownBonus += wheel.isMe ? wheel.bonusAmount : 0;
        }
    }
    if (ownBonus > 0) {
        _controlPanel->updateBonusBank(command.allWheelsCollected.back().bonusAmount, false);
    }
}

void SlotsGameView::onScatterBonusMessage(const ScatterBonusMessage& message)
{
    _controlPanel->updateBonusBank(message.bonusAmount(), false);
}

// Stored whether or not a spin is running, and announced by onStopReelSpin. A second level-up
// before that replaces the first, so one popup shows the latest level.
void SlotsGameView::onPlayerLevelUpMessage(const PlayerLevelUpMessage& message)
{
    _levelUpWaiting = message;
    track(RHOrvaneTrackerEvents::GAME_LEVEL_UP, {message.level, message.chipReward});
}

// Returns true when it has taken the message; the caller must then stop without handling it. With
// no spin running the replay is discarded, and the caller handles the message itself.
bool SlotsGameView::holdDuringSpin(std::function<void()> replay)
{
    if (!_reelsService->isSpinInProgress()) {
        return false;
    }
    LOG.info("Spin in progress. Message will be processed once spin finishes!");
    _msgsQueueToProcessAfterSpinEnds.push_back(std::move(replay));
    return true;
}

// Keeps messages in order: one that arrives while older ones are still queued joins the end
// instead of overtaking them. During the replay itself the queue has already been emptied, so a
// replayed message is not sent back by this check.
bool SlotsGameView::waitsBehindHeldMessages(std::function<void()> replay)
{
    if (_msgsQueueToProcessAfterSpinEnds.empty()) {
        return false;
    }
    _msgsQueueToProcessAfterSpinEnds.push_back(std::move(replay));
    return true;
}

// The reels service calls this through the callback given to it in onGameAssetsLoaded. Held
// messages go first, so that the bonus bank and scatter counts they bring are in place before the
// panel and the leaderboard finish the spin.
void SlotsGameView::onStopReelSpin()
{
    processMessagesAfterSpinStops();
    _controlPanel->updateDisplayValues();
    _leaderboard->respondOnSpinComplete();
    if (_levelUpWaiting) {
        announceLevelUp();
        _levelUpWaiting.reset();
    }
}

void SlotsGameView::processMessagesAfterSpinStops()
{
    // The queue is swapped for an empty one before the loop. A replay that is held again lands in
    // the new queue and waits for the next stop, without changing the list being walked.
    for (const auto& replay : std::exchange(_msgsQueueToProcessAfterSpinEnds, {})) {
        engine::guarded("a held message", replay);
    }
}

std::string_view SlotsGameView::levelUpPopupName() const
{
    return RHPopupManager::LEVELUP_POPUP;
}

// Needs a waiting level-up, which it dereferences; onStopReelSpin checks for one before the call
// and clears it afterwards.
void SlotsGameView::announceLevelUp()
{
    PopupManager::getInstance().addPopup<LevelUpPopup>(levelUpPopupName())->init(*_levelUpWaiting, _gameConfig->family);
    if (const PlayerPtr& player = Services::playerService().player()) {
        // The balance is read now and shown when the popup has slid up; a bet placed in between
        // cancels it.
        showBalanceAfter(SlidingPopup::SLIDING_UP_TIME, player->balance());
    }
}

void SlotsGameView::bonusRoundComplete()
{
    if (const PlayerPtr& player = Services::playerService().player()) {
        _controlPanel->updateBalance(player->balance(), true);
    }
}

// The game show

std::string SlotsGameView::phrase(std::string_view key, const engine::Json::Array& arguments)
{
    return Language::getInstance().getPhrase(key, arguments);
}

std::string SlotsGameView::phraseAbout(std::string_view key, const ISlotsGizmo& player)
{
    return phrase(key, {player.me() ? "You" : StringUtils::shorterGizmoName(player.playerName())});
}

// Moves the table from the race to its second phase. On an initial rendering the race was over
// already, so the new frame is set and the notification dismissed, with no winner, pause or bonus.
// Otherwise the reels are disabled while the winner is announced, and enabled again four seconds
// later.
void SlotsGameView::endRace(const WheelUnlockedCommand& command,
                            const std::function<void(const ISlotsGizmo&)>& announce)
{
    _reelsService->updateReelSettingsAccordingToReelsPhase(false);
    _reels->addFrameDecoration(PHASE_TWO_FRAME);
    if (command.isInitialRendering) {
        _playerFeedback->dismissNotificationMesage();
        return;
    }

    _reelsService->disableWhileInBonusGame();
    const ISlotsGizmo& winner = getGizmoWithMostScatterSymbols();
    _leaderboard->playFirstTo20ScatterSymbolsAnimation(winner.playerID().value_or(""));
    announce(winner);
    // Whether the player won is copied when the delay starts, so scatter counts or seats that
    // change during the announcement do not alter who gets the bonus.
    _raceAnnouncement = after(lifetime(), RACE_ANNOUNCEMENT, [this, won = winner.me()] {
        _reelsService->enableAfterBonusGame();
        if (won) {
            _controlPanel->updateBonusBank(_controlPanel->bonusBank() * (1 + RACE_WINNER_SHARE), true);
        }
    });
}

bool SlotsGameView::isOwnSeat(double seatNumber) const
{
    const ISlotsGizmo* gizmo = gizmoOfSeat(seatNumber);
    return gizmo && gizmo->me();
}

void SlotsGameView::hideReelsAndPanel()
{
    _reels->onHide();
    _controlPanel->onHide();
}

// Acts on 4:3 screens alone; on other shapes the social centre stays as it is.
void SlotsGameView::makeRoomForBonus(bool needed)
{
    if (GameArea::is4to3AspectRatio()) {
        needed ? disableSocialCenter() : enableSocialCenter();
    }
}

// Everybody's symbols are counted on their gizmos, but the bonus bank follows the player's own
// seat alone. An unknown seat changes nothing, and an unchanged count is not set again.
void SlotsGameView::countBonusSymbols(const BonusSymbolsCollectedCommand& command)
{
    ISlotsGizmo* gizmo = gizmoOfSeat(command.seatNumber);
    if (gizmo && gizmo->scatterCount() != command.wheelCount) {
        gizmo->setScatterCount(command.wheelCount);
    }
    if (gizmo && gizmo->me()) {
        _controlPanel->updateBonusBank(command.bonusBank, false);
    }
}

void SlotsGameView::showBalanceOfNewGame(double balance)
{
    // Damage can cost a change that would have moved the balance, or the seat that makes a show's win the player's
    // own, and the table sends neither again. The status of a new game gives the balance as the table holds it, so the
    // panel follows it then; but a spin under way brings a newer balance with its settlement, and a show that is still
    // to end, or a balance waiting to be shown, tells its own.
    if (_reelsService->isSpinInProgress() || _delayedBalance.active() || showHoldsBalance()) {
        return;
    }
    _controlPanel->updateBalance(balance, true);
}

// At most one balance waits at a time: a new one cancels the one before it. The amount is fixed at
// the call, so a later change of the player's balance does not reach the panel this way.
void SlotsGameView::showBalanceAfter(engine::Seconds delay, double balance)
{
    _delayedBalance.cancel();
    _delayedBalance = after(lifetime(), delay, [this, balance] { _controlPanel->updateBalance(balance, true); });
}

void SlotsGameView::listenToRaceClock()
{
    Services::bus().on<GameTimeoutMessage>(lifetime(), [this](const GameTimeoutMessage& timeout) {
        if (timeout.type == "RaceToSit") {
            _leaderboard->startLeaderboardTimer(timeout.initialTime, timeout.remainingTime);
        }
    });
}

// Trouble

void SlotsGameView::handleReelsErrorMessage(const ErrorMessage& message)
{
    handleErrorText(message.data.optionalText().value_or(""));
}

// Insufficient funds take precedence when both flags are set; with neither set, nothing happens
// here.
void SlotsGameView::onBetFailedCommand(const BetFailedCommand& command)
{
    if (command.insufficientFounds) {
        handleErrorText(INSUFFICIENT_FUNDS);
    } else if (command.tableClosed) {
        handleErrorText(TABLE_CLOSED);
    }
}

void SlotsGameView::onConnectionLostMessage(const ConnectionLostMessage&)
{
    handleErrorText(CONNECTION_LOST);
}

// Looks for known parts within the text, and the first match decides. Closed betting or a wheel
// still spinning ends the current spin but leaves auto-spin on, while the other three cancel
// auto-spin as well. A text that matches none is ignored.
void SlotsGameView::handleErrorText(std::string_view text)
{
    const auto says = [text](std::string_view part) { return engine::contains(text, part); };
    const auto stopPlaying = [this] {
        // Auto-spin is cancelled before the spin is ended, so that the end of this spin does not
        // start another.
        _reelsService->cancelAutoSpin();
        _reelsService->terminateSpin();
    };

    if (says(BETTING_CLOSED) || says(WHEEL_STILL_SPINNING)) {
        _reelsService->terminateSpin();
    } else if (says(INSUFFICIENT_FUNDS)) {
        stopPlaying();
        PopupManager::getInstance().addPopup(PopupManager::LOW_ON_CHIPS);
    } else if (says(CONNECTION_LOST)) {
        stopPlaying();
    } else if (says(TABLE_CLOSED)) {
        stopPlaying();
        onTableClosed();
    }
}

void SlotsGameView::onTableClosed()
{
    // The closed game has one owner, which shows it once whichever road found it and opens it again by itself.
    Services::dispatcher().dispatch(ShowMaintenanceMessage{ShowMaintenanceMessage::MAINTENANCE_STARTS_NOW});
}

// The device

void SlotsGameView::onAppDeactivatedMessage(const ApplicationStatusMessage&)
{
    const PlatformEnum platform = Services::globalVars().platform();
    if (platform == PlatformEnum::ANDROID || platform == PlatformEnum::AMAZON) {
        _reelsService->cancelAutoSpin();
    }
}

void SlotsGameView::onAppActivatedMessage()
{
    if (isMobile(Services::globalVars().platform())) {
        PopupManager::getInstance().addPopup(PopupManager::RECONNECTING_GAME);
    }
}

// The avatar handler is reset before the gizmos are told, so that a gizmo asking it for a picture
// meets the fresh state. The social centre is not repaired but built anew.
void SlotsGameView::onTexturesRestored()
{
    AvatarHandler::getInstance().resetOnTextureLoss();
    for (const auto& gizmo : _leaderboard->gizmos()) {
        gizmo->onTextureLoss();
    }
    rebuildSocialCenter();
    onTextureLoss();
}

// The layer stays and its content is replaced. Touch and alpha are set on the layer, so a social
// centre disabled for a bonus is still disabled after a rebuild.
void SlotsGameView::rebuildSocialCenter()
{
    const auto panel = engine::make<SocialCenter>(SocialCenter::GAME_TABS);
    panel->setScale(GameArea::scaleX(), GameArea::scaleY());
    _socialCenterLayer->disposeChildren();
    _socialCenterLayer->addChild(panel);
}

void SlotsGameView::disableSocialCenter()
{
    _socialCenterLayer->setTouchable(false);
    _socialCenterLayer->setAlpha(DISABLED_SIDE_PANEL_ALPHA);
}

void SlotsGameView::enableSocialCenter()
{
    _socialCenterLayer->setTouchable(true);
    _socialCenterLayer->setAlpha(1);
}

}
