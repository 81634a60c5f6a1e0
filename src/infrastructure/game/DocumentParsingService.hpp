#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Clock.hpp"
#include "infrastructure/game/GameStatus.hpp"
#include "infrastructure/util/PacedFetch.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class OutOfRange;
}

namespace reelhaven {

class GameStatusPoller;
class GlobalVars;
class IGameStatusService;
class OrvaneJson;
class OrvaneMessageDispatcher;
class TableService;
struct GameStatusMessage;
struct GameTimeoutMessage;
struct PushUpdatesLostMessage;
struct RpcServiceStatus;

/// Reads the table's status documents and announces what they hold. It also brings the table back in step after the
/// application has been in the background, and after documents were lost or could not be read.
class DocumentParsingService final : public engine::Service {
public:
    DocumentParsingService(OrvaneMessageDispatcher& dispatcher, OrvaneJson& json, GlobalVars& globalVars,
                           TableService& table, GameStatusPoller& poller, RpcServiceStatus& counters,
                           IGameStatusService& sequencing);

    static void wire(engine::Wiring<DocumentParsingService>& wiring);

    /// A document that cannot be read is logged, and gives a status without changes.
    GameStatus parseInitialGameStatus(const GameStatusMessage& message);

    /// Announces the table properties, the warnings and the changes, in that order. The table is asked for its status
    /// from the first status on that starts the player's stay at it. False if the game refused the properties, and
    /// with them the rest of the document.
    bool processGameStatus(const GameStatus& status);

    /// The table properties of a status document and nothing else of it: neither its balance nor its increment is kept,
    /// and nothing is announced. None if the document cannot be read or carries none.
    engine::Json tablePropertiesOf(const GameStatusMessage& message) const;

private:
    void onGameStatus(const GameStatusMessage& message);
    void onDeactivate();
    void onActivate();
    void onUpdatesLost(const PushUpdatesLostMessage& message);
    void onUnreadableUpdate();
    void onPlayerCommand();
    void onTimeout(const GameTimeoutMessage& timeout);
    void endStay();
    /// Resets the allowed silence when the status brought news: a change beyond the last increment that the game has
    /// handled.
    void heard(const GameStatus& status, std::int32_t reached);
    void expectNextStatusWithin(engine::Milliseconds time);
    void askForStatus();
    engine::AnyPromise fetchStatus();
    /// A status has come since the ask, and was taken or refused.
    void answered(bool taken);
    /// The player's stay at a table has begun with its first status, and has not ended in the lobby. Before, a status
    /// asked for would count its changes from those of the stay before.
    bool stayHasBegun() const;

    GameStatus parse(const GameStatusMessage& message);
    void remember(const engine::OutOfRange& damage);
    /// The value is one refused before in this stay, which the server has sent again.
    bool leavesBehind(const engine::OutOfRange& damage) const;
    void readDocument(const engine::Json& document, GameStatus& status);
    void applyPollerRule(bool seated);

    OrvaneMessageDispatcher& _dispatcher;
    OrvaneJson& _json;
    GlobalVars& _globalVars;
    TableService& _table;
    GameStatusPoller& _poller;
    RpcServiceStatus& _counters;
    IGameStatusService& _sequencing;
    bool _applicationActive = true;
    bool _outOfStep = false;
    /// A receiver of the properties being announced has found them unreadable.
    bool _announcingProperties = false;
    bool _propertiesRefused = false;
    /// The values of documents' heads that were refused in this stay, and asked for again, the newest last.
    struct RefusedHead {
        std::string field;
        double value = 0;
    };
    static constexpr std::size_t MOST_REFUSED = 16;
    std::vector<RefusedHead> _refusedHead;
    engine::Handle _overdue;
    engine::Milliseconds _silenceAllowed;
    /// The stay at a table whose first status has come, until the lobby ends it.
    std::optional<unsigned> _stayStarted;
    /// Settles with the first status after the last ask.
    std::optional<engine::Deferred<>> _statusAnswer;
    PacedFetch _statusFetch;
};

}
