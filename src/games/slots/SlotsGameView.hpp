#pragma once

#include "engine/core/Promise.hpp"
#include "engine/display/Sprite.hpp"
#include "gamemodule/data/ReelhavenTableProperties.hpp"
#include "games/slots/ISlotsGameView.hpp"
#include "games/slots/config/IGameConfig.hpp"

namespace reelhaven {

class ISlotsControlPanel;
class ISlotsGizmo;
class ISlotsReels;
class Leaderboard;
class PlayerFeedbackComponent;
class ReelsService;
struct BonusSymbolsCollectedCommand;
struct ErrorMessage;
struct WheelUnlockedCommand;

/// The base of every machine's screen. It routes the table's messages to the parts that the machine has built, and
/// holds the game show's messages back while the reels spin.
///
/// A machine loads its assets in `setUp`. Its `onGameAssetsLoaded` makes the parts, adds them in its own order and then
/// calls the base's. The view stays hidden until the table has sent its properties and the show has had time to settle.
class SlotsGameView : public engine::Sprite, public ISlotsGameView {
public:
    ~SlotsGameView() override;

    void handleSeatJoinedCommand(const SeatJoinedCommand& command) override;
    void handleReelsSpunCommand(const ReelsSpunCommand& command) override;
    void handleBetPlacedCommand(const BetPlacedCommand& command) override;
    void handleBetSettledCommand(const BetSettledCommand& command) override;
    void handleWheelsCollectedCommand(const WheelsCollectedCommand& command) override;
    void handlePlayersCommand(const PlayersCommand& command) override;
    void handleSeatLeftCommand(const SeatLeftCommand& command) override;
    void onScatterBonusMessage(const ScatterBonusMessage& message) override;
    void onPlayerLevelUpMessage(const PlayerLevelUpMessage& message) override;
    void listenToTrouble();
    void onTablePropertiesMessage(const TablePropertiesReceivedMessage& message) override;
    void onAppDeactivatedMessage(const ApplicationStatusMessage& message) override;
    void onConnectionLostMessage(const ConnectionLostMessage& message) override;

    /// Of equal counts the lower seat wins, so this is seat 0 while nobody has any.
    ISlotsGizmo& getGizmoWithMostScatterSymbols() const;

    /// Dims the side panel and keeps touches from it, and restores it.
    void disableSocialCenter();
    void enableSocialCenter();

protected:
    SlotsGameView(std::unique_ptr<IGameConfig> config, engine::Deferred<> readyToBegin);

    void setUp() override;
    void onDispose() override;

    /// Puts the side panel on top, makes the spin controller, starts listening and asks for a seat.
    virtual void onGameAssetsLoaded();

    /// Registers the handlers of the table's changes, and a machine adds those of its game show. It runs once the
    /// table's properties have come: a change that overtakes them is part of the status that brings them.
    virtual void listenToTable();

    /// Hands the table's properties to the parts and starts the wait before the game is shown.
    virtual void setupTableProperties();
    void followNewerTableProperties(TablePropertiesPtr properties);
    virtual void showGame();

    /// The banner with the rules of the race, which opens every game.
    virtual void showPhaseOneBanner() = 0;
    virtual std::string_view levelUpPopupName() const;

    virtual void onStopReelSpin();
    virtual void playerLeft(std::uint32_t seatNumber);
    virtual void playerKicked();
    virtual void onTableClosed();
    virtual void onTextureLoss() {}

    static constexpr std::string_view PHASE_TWO_FRAME = "Frame_phase2";
    static constexpr std::string_view STAR_PLAYER_OVERLAY = "msg_header_overlay_starplayer";

    static std::string phrase(std::string_view key, const engine::Json::Array& arguments = {});

    /// The phrase of a key, with the player's short name as its argument, or "You".
    static std::string phraseAbout(std::string_view key, const ISlotsGizmo& player);

    /// Moves on to the second phase's strips and frame. Unless that is history, it also pauses the play for the winner
    /// of the race, who is handed to `announce`, and then raises the own bonus bank if that is the player.
    void endRace(const WheelUnlockedCommand& command, const std::function<void(const ISlotsGizmo&)>& announce);

    /// Calls off the end of that pause, for a bonus that begins during it.
    void cancelRacePause() { _raceAnnouncement.cancel(); }

    /// False for every seat while the player only watches.
    bool isOwnSeat(double seatNumber) const;
    void hideReelsAndPanel();

    /// On a 4:3 screen there is no room for the side panel beside a bonus.
    void makeRoomForBonus(bool needed);

    /// Takes a seat's new count, and the own bonus bank, which shows when the spin is over.
    void countBonusSymbols(const BonusSymbolsCollectedCommand& command);

    /// The balance that the status of a new game gives, unless a spin or a show has yet to tell its own.
    void showBalanceOfNewGame(double balance);
    /// A show of the machine that is under way, or over and waiting for the new game, credits its win when it ends.
    virtual bool showHoldsBalance() const { return false; }

    /// Unless a bet has brought a newer balance by then.
    void showBalanceAfter(engine::Seconds delay, double balance);

    /// Runs the clock of the race for the places in the bonus whenever the table reports it.
    void listenToRaceClock();

    /// Shows the player's balance, which a bonus has changed.
    void bonusRoundComplete();

    /// "You", the other player's name, or "" while nobody has a scatter symbol.
    std::string getGizmoNameWithMostScatterSymbols() const;

    /// Null for a seat that the table does not have.
    ISlotsGizmo* gizmoOfSeat(double seatNumber) const;

    /// Opens a handler whose message must not disturb a spin:
    ///
    ///     if (isSpinInProgress(&LDGameView::onWheelUnlocked, command)) { return; }
    ///
    /// During a spin the answer is true, and the handler gets the message again when the reels have stopped.
    template <typename View, typename Message>
    bool isSpinInProgress(void (View::*handler)(const Message&), const Message& message)
    {
        return holdDuringSpin([view = static_cast<View*>(this), handler, message] { (view->*handler)(message); });
    }

    /// For a message that is handled at once even during a spin, such as the start of a new game: when the spin holds
    /// messages that came before it, it waits behind them, so that they are still handled in the order of the table.
    /// The answer is true if it waits.
    bool waitsBehindHeldMessages(std::function<void()> replay);

    /// For when the game that they belong to is over.
    void dropHeldMessages() { _msgsQueueToProcessAfterSpinEnds.clear(); }

    const std::unique_ptr<IGameConfig> _gameConfig;

    /// The machine's parts. There are none while its assets load.
    std::shared_ptr<ISlotsReels> _reels;
    std::shared_ptr<ISlotsControlPanel> _controlPanel;
    std::shared_ptr<Leaderboard> _leaderboard;
    std::shared_ptr<PlayerFeedbackComponent> _playerFeedback;
    std::unique_ptr<ReelsService> _reelsService;

    /// Null until the table has sent them.
    TablePropertiesPtr _tableProperties;

private:
    bool holdDuringSpin(std::function<void()> replay);
    void processMessagesAfterSpinStops();
    void announceLevelUp();
    void playerJoined(const PlayerData& player);
    void handleSeatKickedCommand(const SeatKickedCommand& command);
    void onBetFailedCommand(const BetFailedCommand& command);
    void handleReelsErrorMessage(const ErrorMessage& message);
    void handleErrorText(std::string_view text);
    void onAppActivatedMessage();
    void onTexturesRestored();
    void rebuildSocialCenter();

    engine::Deferred<> _readyToBegin;
    engine::SpritePtr _socialCenterLayer = engine::make<Sprite>();
    std::optional<PlayerLevelUpMessage> _levelUpWaiting;
    engine::Handle _delayedBalance;
    engine::Handle _raceAnnouncement;
    bool _isPlayerOnTheTable = false;

    /// Oldest first.
    std::vector<std::function<void()>> _msgsQueueToProcessAfterSpinEnds;
};

}
