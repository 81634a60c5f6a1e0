#include "gamemodule/services/ReelhavenMediator.hpp"

#include "engine/container/Wiring.hpp"
#include "engine/core/Loop.hpp"
#include "gamemodule/components/RHViewNavigator.hpp"
#include "gamemodule/data/Machines.hpp"
#include "gamemodule/messages/ConnectionButtonMessages.hpp"
#include "gamemodule/messages/PlayNowButtonPressed.hpp"
#include "gamemodule/popups/RHMaintenancePopup.hpp"
#include "gamemodule/popups/error/RHErrorPopup.hpp"
#include "gamemodule/services/StorePage.hpp"
#include "games/slots/commands/TableCommands.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "games/trellion/push/PushNotificationService.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/availability/ShowMaintenanceMessage.hpp"
#include "infrastructure/bootstrap/BootstrapService.hpp"
#include "infrastructure/buddy/JoinBuddyButtonPressed.hpp"
#include "infrastructure/communication/CommunicationService.hpp"
#include "infrastructure/communication/ConnectionMessages.hpp"
#include "infrastructure/forceupdate/ClientUpgradeMessage.hpp"
#include "infrastructure/game/GenericCommandHandler.hpp"
#include "infrastructure/logging/OrvaneErrorFormatter.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/login/LoginMessages.hpp"
#include "infrastructure/messages/ClientMessage.hpp"
#include "infrastructure/messages/LobbyLoaderMessage.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/messages/StartUpMessages.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/monetization/fyber/FyberAdsSDK.hpp"
#include "infrastructure/monetization/fyber/FyberVideoAdsCustom.hpp"
#include "infrastructure/monetization/tapjoy/TapjoyAdsSDK.hpp"
#include "infrastructure/network/ConnectivityService.hpp"
#include "infrastructure/player/InternalPlayerStatisticsService.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/session/SessionService.hpp"
#include "infrastructure/table/TableService.hpp"

#include <algorithm>

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("ReelhavenMediator");

constexpr engine::Seconds RATING_DELAY{3};
constexpr unsigned LOGINS_PER_RATING_OFFER = 5;

/// How long the closed game waits before it tries the start-up again. A server that was away for a moment lets the
/// player in soon after it is back, without flooding one that is down for longer.
constexpr engine::Seconds CLOSED_GAME_RETRY_INTERVAL{30};

PlatformEnum platform()
{
    return Services::globalVars().platform();
}

void closeErrorPopups(engine::Lifetime& waiting)
{
    waiting.cancelAll();
    if (PopupManager::isInstalled()) {
        PopupManager::getInstance().closePopupByType(PopupManager::ERROR);
    }
}

}

ReelhavenMediator::ReelhavenMediator(PlayNowOperation& playNow)
    : _playNow(playNow)
{
}

void ReelhavenMediator::wire(engine::Wiring<ReelhavenMediator>& wiring)
{
    using Self = ReelhavenMediator;
    wiring.observe(&Self::onNavigator);

    wiring.on(&Self::onPlayNow);
    wiring.on(&Self::onJoinBuddy);
    wiring.on<GameViewCreatedMessage>(&Self::onGameViewCreated);
    wiring.on(&Self::onTableProperties);

    wiring.on(&Self::onConnectionLost);
    wiring.on(&Self::onReestablishingConnection);
    wiring.on<ConnectionReestablishedMessage>(&Self::onConnectionReestablished);
    wiring.on<OrvaneConnectionErrorMessage>(&Self::onConnectionError);
    wiring.on<RetryButtonPressed>(&Self::onRetry);
    wiring.on<ResumeButtonPressed>(&Self::onResume);
    wiring.on<GuestLoginFailed>(&Self::sendToLogin);
    wiring.on<InvalidateSession>(&Self::onSessionLost);
    wiring.on<LoginSuccessBroadcastMessage>(&Self::onNewSession);

    wiring.on<StartBootstrapProcess>(&Self::onLoggingInAgain);
    wiring.on<BootstrapCompleted>(&Self::onConfigurationAsked);
    wiring.on<RetryingToBootstrap>(&Self::onRetryingToBootstrap);
    wiring.on<BootstrapSuccessEnterLobby>(&Self::onBootstrapSuccess);
    wiring.on(&Self::onBootstrapFailed);
    wiring.on(&Self::onError);
    wiring.on(&Self::onGeneralError);
    wiring.on(&Self::onInformation);
    wiring.on(&Self::onMaintenance);
    wiring.on(&Self::onUpgrade);
    wiring.on<StartClientUpgradeMessage>(&Self::onStartUpgrade);
    wiring.on<ClientMessage>(ClientMessage::LOGGED_IN, &Self::onLoggedIn);
}

void ReelhavenMediator::setUp()
{
    _playNow.onFailedToLocateTable.connect(lifetime(), [](const engine::ErrorPtr& error) {
        LOG.error("Failed to locate a table", error);
        if (const auto* coded = dynamic_cast<const OrvaneError*>(error.get())) {
            Services::dispatcher().dispatch(*coded);
        }
    });
    _playNow.onDiscoveringBonusGameInProgress.connect(lifetime(), [this] {
        addErrorPopupOnce(&RHErrorPopup::setToBonusGameInProgress);
        launch();
    });
    _playNow.onFailure.connect(lifetime(),
                               [](const engine::ErrorPtr& cause) { LOG.warn("Failed to start the game", cause); });
    _playNow.onStartedWithNoTable.connect(lifetime(), [] { Services::dispatcher().dispatch(LobbyLoaderMessage{}); });

    Services::context().get<GenericCommandHandler>().setFailureHandler(
        lifetime(), [](const engine::ErrorPtr& error) { LOG.debug("A command failed: " + error->toString()); });
}

void ReelhavenMediator::onNavigator(RHViewNavigator& navigator)
{
    _navigator = engine::share(navigator);
}

void ReelhavenMediator::onPlayNow(const PlayNowButtonPressed& request)
{
    _playNow.setGameVariationName(request.gameVariation);
    const auto* machine = std::ranges::find(MACHINES, request.gameVariation, &MachineEntry::variation);
    if (machine != std::end(MACHINES)) {
        _playNow.setSlotFamily(machine->family);
    }
    _playNow.setJoinBuddyOperationsLocationId(std::nullopt);
    launch();
}

void ReelhavenMediator::onJoinBuddy(const JoinBuddyButtonPressed& request)
{
    try {
        _playNow.setSlotFamily(valueOf<SlotFamilyEnum>(request.location.family));
    } catch (const OrvaneError&) {
        LOG.warn("Unable to join a buddy at an unknown machine", engine::currentError());
        return;
    }
    _playNow.setJoinBuddyOperationsLocationId(request.location.id);
    launch();
}

void ReelhavenMediator::launch()
{
    Services::globalVars().setTableVariation(Services::tableService().variationName());
    if (const auto navigator = _navigator.lock()) {
        navigator->showGameView(_playNow.slotFamily());
    }
}

void ReelhavenMediator::onGameViewCreated()
{
    _playNow.goToTable();
}

void ReelhavenMediator::onTableProperties(const TablePropertiesReceivedMessage& message)
{
    _tableProperties = message.tableProperties;
}

void ReelhavenMediator::onConnectionLost(const ConnectionLostMessage& message)
{
    if (Services::connectivityService().checkNetworkConnection() == NetworkStatus::NETWORK_UNAVAILABLE) {
        addErrorPopupOnce(&RHErrorPopup::setToNetworkUnavailable);
    } else if (message.errorCode == ConnectionLostMessage::CONNECTION_DROPPED) {
        addErrorPopupOnce(&RHErrorPopup::setToConnectionLost);
    } else {
        LOG.error("Unsupported: error code=" + engine::numberToText(message.errorCode));
        onConnectionError();
    }
}

void ReelhavenMediator::onReestablishingConnection(const ReestablishingConnectionMessage& message)
{
    addErrorPopupOnce([message](RHErrorPopup& popup) {
        popup.setToConnectionReestablishing(static_cast<int>(message.attemptNumber),
                                            static_cast<int>(message.maxConnectionAttempts));
    });
}

void ReelhavenMediator::onConnectionReestablished()
{
    addErrorPopupOnce(&RHErrorPopup::setToConnectionReestablished);
}

void ReelhavenMediator::onConnectionError()
{
    addErrorPopupOnce(&RHErrorPopup::setToOrvaneConnectionError);
}

bool ReelhavenMediator::sessionPopupOwed() const
{
    // The server's word that it forgot the session, or a log-in again that failed: until the player answers the
    // popup that said so, or a log-in succeeds, whatever took the popup's place leads back to it.
    return Services::sessionService().sessionLost() || _sessionPopupShown;
}

void ReelhavenMediator::onRetry()
{
    if (sessionPopupOwed()) {
        // Connecting again would not bring the session back.
        onSessionLost();
    } else if (Services::bootstrapService().bootstrapped()) {
        Services::communicationService().restartServices();
    } else {
        Services::dispatcher().dispatch(BootstrapRetryButtonPressed{});
    }
}

void ReelhavenMediator::onResume()
{
    // A player who was kicked or turned away still holds the table in the lobby, and must not be seated from there.
    const auto navigator = _navigator.lock();
    const bool atMachine = navigator && navigator->isAtMachine();
    if (sessionPopupOwed()) {
        // Trouble with the connection has taken the place of the popup that said so, and the player is told again.
        onSessionLost();
    } else if (!Services::playerService().hasPlayer()) {
        sendToLogin();
    } else if (atMachine && Services::tableService().isPlayerAtTable()) {
        _playNow.startGame(JoinMode::DIRECT_RECOVER);
    } else {
        Services::dispatcher().dispatch(LobbyLoaderMessage{});
    }
}

void ReelhavenMediator::sendToLogin()
{
    _sessionPopupShown = true;
    if (platform() != PlatformEnum::WEB) {
        Services::dispatcher().dispatch(ShellViewMessage{ShellViewMessage::ORVANE_LOGIN_VIEW});
    }
    addErrorPopupOnce(isMobile(platform()) ? &RHErrorPopup::setToSessionExpiredDevice
                                           : &RHErrorPopup::setToSessionExpiredWeb);
}

void ReelhavenMediator::onSessionLost()
{
    // The popup's OK starts the bootstrap over, which logs in again; what the player was doing resumes after that.
    // While the game is shown closed, its own next start-up deals with the session, and the OK would only start
    // another.
    _resumeAfterLogIn = true;
    if (!_loggingInAgain && !gameShownClosed()) {
        sendToLogin();
    }
}

void ReelhavenMediator::onLoggingInAgain()
{
    _loggingInAgain = true;
    _sessionPopupShown = false;
}

void ReelhavenMediator::onNewSession()
{
    // A log-in that the player started, such as the retry of a social conversion, has already done what the popup's
    // OK would do. Leaving the popup up would only run one more start-up over the new session.
    if (!std::exchange(_sessionPopupShown, false) || _loggingInAgain) {
        return;
    }
    closeErrorPopups(_waitingErrors);
    if (std::exchange(_resumeAfterLogIn, false)) {
        onResume();
    }
}

void ReelhavenMediator::onConfigurationAsked()
{
    _loggingInAgain = false;
}

void ReelhavenMediator::onRetryingToBootstrap()
{
    addErrorPopup(&RHErrorPopup::setToRetryingBootstrap);
}

void ReelhavenMediator::onBootstrapSuccess()
{
    closeErrorPopups(_waitingErrors);
    _closedRetry.cancelAll();
    const bool reopened = gameShownClosed();
    if (const auto closed = _closedGame.lock()) {
        closed->close();
    }
    // A game that was closed under a player in play picks up where the closing left it, as after a reconnection.
    const bool resume = reopened && std::exchange(_closedInPlay, false);
    // Without a session the log-in that the start-up asked for is still to come, as where "Later" on the update
    // popup announces the success early, and its own success resumes.
    const bool loggedIn = Services::sessionService().sessionActive();
    if ((loggedIn && std::exchange(_resumeAfterLogIn, false)) || resume) {
        onResume();
    }
    if (platform() == PlatformEnum::ANDROID || platform() == PlatformEnum::IOS) {
        Services::pushNotificationService().registerPushToken();
        startAdServices();
    }
}

void ReelhavenMediator::startAdServices()
{
    const engine::OptionalText playerId = Services::playerService().playerId();
    if (!playerId) {
        return;
    }
    const GlobalVars& globalVars = Services::globalVars();
    const FyberVideoAds::Account account{globalVars.fyber().appId, globalVars.fyber().token, *playerId};
    Services::fyberAds().init(account);
    FyberVideoAdsCustom::init(account, globalVars.config().textAt("fyber/placementId"));
    PopupManager::whenInstalled(lifetime(),
                                [playerId](PopupManager& popups) { Services::tapjoyAds().init(*playerId, popups); });
}

void ReelhavenMediator::onBootstrapFailed(const BootstrapFailed& message)
{
    const std::string maintenanceCode = std::to_string(OrvaneErrorCodes::HTTP_MAINTENANCE_MODE);
    const bool inMaintenance = engine::contains("," + message.errorCodes + ",", "," + maintenanceCode + ",");
    LOG.warn(inMaintenance ? "SERVER IS IN MAINTENANCE MODE" : "SERVER IS OFFLINE, but we show maintenance message");
    _loggingInAgain = false;
    if (gameShownClosed()) {
        tryAgainWhileClosed();
    } else {
        showGameClosed();
    }
}

void ReelhavenMediator::onError(const OrvaneError& error)
{
    if (OrvaneErrorFormatter::chainHasCode(error, OrvaneErrorCodes::HTTP_MAINTENANCE_MODE)) {
        showGameClosed();
    } else {
        LOG.info(OrvaneErrorFormatter::formatErrorMessageWithCode(error));
    }
}

void ReelhavenMediator::onGeneralError(const GeneralErrorMessage& message)
{
    closeErrorPopups(_waitingErrors);
    addErrorPopup([message](RHErrorPopup& popup) {
        popup.setToGenericError(message.errMessageTitle, message.errMessage, message.buttonStr);
    });
}

void ReelhavenMediator::onInformation(const ClientInformationMessage& message)
{
    addErrorPopup([message](RHErrorPopup& popup) {
        popup.setToGenericError(message.messageTitle, message.message, Language::getInstance().getPhrase(Language::OK));
    });
}

void ReelhavenMediator::onMaintenance(const ShowMaintenanceMessage& message)
{
    if (message.messageType == ShowMaintenanceMessage::MAINTENANCE_STARTS_NOW) {
        showGameClosed();
        return;
    }
    PopupManager::whenInstalled(lifetime(), [kind = std::string(message.messageType)](PopupManager& popups) {
        popups.addPopup<RHMaintenancePopup>(PopupManager::MAINTENANCE_POPUP)->init(kind);
    });
}

void ReelhavenMediator::showGameClosed()
{
    // Every road that finds the game closed comes here, so that one popup says so, whoever else opened popups since,
    // and one retry takes it away again.
    PopupManager::whenInstalled(lifetime(), [this](PopupManager& popups) {
        if (!gameShownClosed()) {
            const auto popup = popups.addPopup<RHMaintenancePopup>(PopupManager::MAINTENANCE_POPUP);
            popup->init(ShowMaintenanceMessage::MAINTENANCE_STARTS_NOW);
            _closedGame = popup;
            _closedInPlay = Services::bootstrapService().bootstrapped();
        }
        tryAgainWhileClosed();
    });
}

void ReelhavenMediator::tryAgainWhileClosed()
{
    // The popup has no button, so without this a server that comes back would find the game closed until a restart.
    // A retry already due is kept, or a road that says "closed" again and again would put it off for ever.
    if (!_closedRetryDue.active()) {
        _closedRetryDue = engine::after(_closedRetry, CLOSED_GAME_RETRY_INTERVAL, [this] { onClosedRetryDue(); });
    }
}

void ReelhavenMediator::onClosedRetryDue()
{
    if (gameShownClosed()) {
        LOG.info("The game is closed, and the start-up is tried again");
        Services::dispatcher().dispatch(BootstrapRetryButtonPressed{});
    }
}

bool ReelhavenMediator::gameShownClosed() const
{
    const auto closed = _closedGame.lock();
    return closed && PopupManager::isInstalled() &&
           std::ranges::find(PopupManager::getInstance().popups(), closed) !=
               PopupManager::getInstance().popups().end();
}

void ReelhavenMediator::onUpgrade(const ClientUpgradeMessage& message)
{
    if (message.upgradeAction == ClientUpgradeMessage::UPDATE_FORCED) {
        addPopup(PopupManager::FORCE_UPDATE_POPUP);
    } else if (message.upgradeAction == ClientUpgradeMessage::UPDATE_RECOMMENDED) {
        addPopup(PopupManager::RECOMMENDED_UPDATE_POPUP);
    }
}

void ReelhavenMediator::onStartUpgrade()
{
    StorePage::open();
}

void ReelhavenMediator::onLoggedIn()
{
    Services::pushNotificationService().registerPushToken();
    engine::after(lifetime(), RATING_DELAY, [this] { offerRating(); });
}

void ReelhavenMediator::offerRating()
{
    if (isMobile(platform()) && Services::playerService().hasPlayer()) {
        const std::uint32_t logins = Services::playerStatisticsService().successfulLoginCount();
        if (logins > 0 && logins % LOGINS_PER_RATING_OFFER == 0) {
            addPopup(PopupManager::RATE_APP);
        }
    }
}

void ReelhavenMediator::addPopup(std::string_view type)
{
    PopupManager::whenInstalled(lifetime(), [type](PopupManager& popups) { popups.addPopup(type); });
}

void ReelhavenMediator::addErrorPopup(ErrorState state)
{
    PopupManager::whenInstalled(_waitingErrors, [state = std::move(state)](PopupManager& popups) {
        state(*popups.addPopup<RHErrorPopup>(PopupManager::ERROR));
    });
}

void ReelhavenMediator::addErrorPopupOnce(ErrorState state)
{
    PopupManager::whenInstalled(_waitingErrors, [state = std::move(state)](PopupManager& popups) {
        state(*popups.addPopupOnce<RHErrorPopup>(PopupManager::ERROR));
    });
}

}
