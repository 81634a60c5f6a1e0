#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Promise.hpp"
#include "engine/core/Signal.hpp"
#include "engine/core/Text.hpp"
#include "infrastructure/game/JoinMode.hpp"
#include "infrastructure/model/Enums.hpp"
#include "infrastructure/util/PacedFetch.hpp"

namespace reelhaven {

class DocumentParsingService;
class GameStatusPoller;
class ManagedPromiseFactory;
class TableService;
struct GameStatusMessage;

/// Seats the player: gets a table, asks for its first status, and joins if the player only watches. When no table is
/// to be had, it says so and sends the player back to the lobby.
class PlayNowOperation final : public engine::Service {
public:
    static constexpr std::string_view RH_CLIENT_ID = "Default Slots";
    static constexpr std::string_view BJ_CLIENT_ID = "Default Blackjack";

    static constexpr std::string_view RH_VARIATION = "Slots All Ranges";
    static constexpr std::string_view CL_VARIATION = "Carnival All Ranges";
    static constexpr std::string_view GF_VARIATION = "GummyFall All Ranges";
    static constexpr std::string_view CQ_VARIATION = "CavernQuest All Ranges";

    PlayNowOperation(DocumentParsingService& parser, GameStatusPoller& poller, ManagedPromiseFactory& promises,
                     TableService& table);

    static void wire(engine::Wiring<PlayNowOperation>& wiring);

    const std::string& gameVariationName() const { return _gameVariationName; }
    void setGameVariationName(std::string name) { _gameVariationName = std::move(name); }
    SlotFamilyEnum slotFamily() const { return _slotFamily; }
    void setSlotFamily(SlotFamilyEnum family) { _slotFamily = family; }

    /// The table of a buddy, or none when any table of the variation will do.
    const engine::OptionalText& joinBuddyOperationsLocationId() const { return _buddyLocationId; }
    void setJoinBuddyOperationsLocationId(engine::OptionalText id) { _buddyLocationId = std::move(id); }

    void goToTable();
    void playNowAtTable(std::string tableId);

    /// At the table that the table service holds. It takes the place of a start that is still under way.
    void startGame(JoinMode joinMode);
    void requestInitialGameStatus();

    /// Asks the table of a stay that has begun for its first status again, since the table refuses bets that the
    /// properties in effect allow, these hold damage, or the first status brought none. There is one ask on the way at
    /// most, and the pause after it doubles while the refusals go on after its answers, up to some minutes.
    void requestTableProperties();

    engine::Promise<> join() { return seatOnPosition(0); }
    engine::Promise<> seatOnPosition(int seat);
    engine::Promise<> waitForNextGameToStart();
    engine::Promise<> leaveSeat(int seat);

    engine::Signal<> onStartingGame;
    engine::Signal<const engine::ErrorPtr&> onFailedToLocateTable;

    /// A command could not be sent. It carries the cause.
    engine::Signal<const engine::ErrorPtr&> onFailure;
    engine::Signal<> onStartedWithNoTable;
    engine::Signal<> onDiscoveringBonusGameInProgress;

private:
    void locateTable();
    void onLocateFailed(const engine::ErrorPtr& error);
    void takeTable(std::string tableId, JoinMode joinMode);
    void onTableTaken(JoinMode joinMode);
    void handleInitialGameStatus(const GameStatusMessage& message);
    void onInitialStatusFailed(const engine::ErrorPtr& error);
    void takeAgain(const GameStatusMessage& message);
    engine::AnyPromise askForTableProperties();
    void onBetTaken();
    void joinAfterBonusGame();
    void onGameStartedChange();
    void callOffStart();
    void giveUp();

    /// Takes the player back to the lobby, with no popup, if the server refused for want of a session.
    bool leaveForLostSession(const engine::ErrorPtr& error);

    /// Follows a command with a managed promise that fails with a GameStartError of that code.
    engine::Promise<> manage(std::string label, const engine::Promise<>& command, int errorCode);

    DocumentParsingService& _parser;
    GameStatusPoller& _poller;
    ManagedPromiseFactory& _promises;
    TableService& _table;

    std::string _gameVariationName;
    SlotFamilyEnum _slotFamily = SlotFamilyEnum::BONUS;
    engine::OptionalText _buddyLocationId;

    engine::ChildLifetime _start{lifetime()};
    JoinMode _joinMode;
    std::optional<engine::Deferred<>> _initialStatus;

    /// Whether the initial status asked for last has yet to come. The wait itself stays after its answer, for a late
    /// failure of the join that it leads to.
    bool _initialStatusDue = false;
    /// Whether the first status asked for again for its properties has yet to come, in the stay under way.
    bool _tablePropertiesDue = false;
    /// Settles once it is known whether the last such answer mended the table: a bet taken or a refusal after it.
    std::optional<engine::Deferred<>> _propertiesAnswer;
    PacedFetch _tablePropertiesFetch;
    std::optional<engine::Deferred<>> _nextGame;
    unsigned _statusAttempts = 0;

    /// Only a locate that succeeds resets it, so after giving up the next play gets a single attempt.
    unsigned _failedLocates = 0;
};

}
