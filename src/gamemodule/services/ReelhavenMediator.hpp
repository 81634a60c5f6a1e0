#pragma once

#include "engine/container/Service.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace reelhaven {

class OrvaneError;
class PlayNowOperation;
class ReelhavenTableProperties;
class RHErrorPopup;
class RHMaintenancePopup;
class RHViewNavigator;
struct BootstrapFailed;
struct ClientInformationMessage;
struct ClientUpgradeMessage;
struct ConnectionLostMessage;
struct GeneralErrorMessage;
struct JoinBuddyButtonPressed;
struct PlayNowButtonPressed;
struct ReestablishingConnectionMessage;
struct ShowMaintenanceMessage;
struct TablePropertiesReceivedMessage;

/// Turns the application's messages into screens and popups: it launches machines, and shows what has become of the
/// connection, the bootstrap, a maintenance or an update. A popup that is asked for too early waits for its manager.
class ReelhavenMediator final : public engine::Service {
public:
    explicit ReelhavenMediator(PlayNowOperation& playNow);

    static void wire(engine::Wiring<ReelhavenMediator>& wiring);

    /// Those of the last table, or null.
    const std::shared_ptr<const ReelhavenTableProperties>& tableProperties() const { return _tableProperties; }

private:
    using ErrorState = std::function<void(RHErrorPopup&)>;

    void setUp() override;
    void onNavigator(RHViewNavigator& navigator);

    void onPlayNow(const PlayNowButtonPressed& request);
    void onJoinBuddy(const JoinBuddyButtonPressed& request);
    void launch();
    void onGameViewCreated();
    void onTableProperties(const TablePropertiesReceivedMessage& message);

    void onConnectionLost(const ConnectionLostMessage& message);
    void onReestablishingConnection(const ReestablishingConnectionMessage& message);
    void onConnectionReestablished();
    void onConnectionError();
    /// Whether the session popup is still to be answered, whatever popup has taken its place meanwhile.
    bool sessionPopupOwed() const;
    void onRetry();
    void onResume();
    void sendToLogin();
    void onSessionLost();

    void onLoggingInAgain();
    void onNewSession();
    void onConfigurationAsked();
    void onRetryingToBootstrap();
    void onBootstrapSuccess();
    void startAdServices();
    void onBootstrapFailed(const BootstrapFailed& message);
    void onError(const OrvaneError& error);
    void onGeneralError(const GeneralErrorMessage& message);
    void onInformation(const ClientInformationMessage& message);
    void onMaintenance(const ShowMaintenanceMessage& message);
    void showGameClosed();
    void tryAgainWhileClosed();
    void onClosedRetryDue();
    bool gameShownClosed() const;
    void onUpgrade(const ClientUpgradeMessage& message);
    void onStartUpgrade();
    void onLoggedIn();
    void offerRating();

    void addPopup(std::string_view type);
    void addErrorPopup(ErrorState state);
    void addErrorPopupOnce(ErrorState state);

    PlayNowOperation& _playNow;
    std::weak_ptr<RHViewNavigator> _navigator;
    std::shared_ptr<const ReelhavenTableProperties> _tableProperties;

    /// Error popups that wait for the manager, so that closing the error popups can close those too.
    engine::ChildLifetime _waitingErrors{lifetime()};

    /// The server forgot the session, and the next successful start-up resumes the play that it broke off.
    bool _resumeAfterLogIn = false;

    /// The player has confirmed the loss of the session, and the start-up that deals with it has not yet asked the
    /// configuration. Refusals of the old key that land meanwhile are no news.
    bool _loggingInAgain = false;

    /// The popup that leads to a log-in stands, and its OK has not been pressed.
    bool _sessionPopupShown = false;

    /// The maintenance popup that says the game is closed. While it stands, the start-up is tried again now and then,
    /// and the first success takes it away.
    std::weak_ptr<RHMaintenancePopup> _closedGame;
    engine::ChildLifetime _closedRetry{lifetime()};
    engine::Handle _closedRetryDue;

    /// The game was closed after the player had got in, so reopening it resumes the play that it broke off.
    bool _closedInPlay = false;
};

}
