#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Error.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Promise.hpp"
#include "infrastructure/logging/ILogContextContributor.hpp"

#include <optional>

namespace reelhaven {

class CommunicationService;
class ConfigurationService;
class MaintenanceService;
class ManagedPromiseFactory;
class OrvaneGameServer;
class OrvaneMessageDispatcher;
class OrvaneWebApi;
class PlayerService;
struct PlayerLoggedIn;

/// What the server says to the search for a table.
struct LocatedTable {
    /// Set where the server refused to seat the player; nothing else is then read.
    engine::ErrorPtr refusal;

    /// None where the server found no table, which still completes the search.
    engine::OptionalText tableId;

    /// When a maintenance that the server has scheduled starts, in milliseconds since 1970.
    std::optional<double> maintenanceStartsAt;
};

/// Which table the player is at: finds one, subscribes to its status, and leaves it again.
class TableService final : public engine::Service, public ILogContextContributor {
public:
    TableService(OrvaneWebApi& webApi, OrvaneGameServer& gameServer, CommunicationService& communication,
                 ConfigurationService& configuration, PlayerService& players, MaintenanceService& maintenance,
                 ManagedPromiseFactory& promises, OrvaneMessageDispatcher& dispatcher);

    static void wire(engine::Wiring<TableService>& wiring);

    /// Fails after 20 seconds. A table that is found later is still taken, unless the player has moved, searched again
    /// or gone back to the lobby meanwhile; a search that the player has moved on from fails at once when its table is
    /// found.
    engine::Promise<> assignPlayerToAnyTable(const std::string& clientId, const std::string& variationName,
                                             const std::string& gameStatus);

    /// The table is held at once, and stays held even if its subscription fails. Without an id the player is at none.
    engine::Promise<> assignPlayerToTable(engine::OptionalText tableId, std::string variationName,
                                          std::string gameStatus);
    void playerLeftTable();

    const engine::OptionalText& tableId() const { return _tableId; }
    const std::string& variationName() const { return _variationName; }

    /// The table's speed, as the caller named it.
    const std::string& gameStatus() const { return _gameStatus; }
    bool isPlayerAtTable() const { return _tableId.has_value(); }

    /// Changes whenever the player sits down or leaves, so that it tells one stay at a table from the next, also at the
    /// same table.
    unsigned moves() const { return _moves; }

    void contribute(LogContextBuilder& builder) const override;

    /// Reads the reply to the search for a table. Throws engine::OutOfRange for a maintenance time that makes no sense,
    /// and fails for nothing else.
    static LocatedTable readLocateReply(const engine::Json& reply);

private:
    engine::Promise<engine::OptionalText> locateTable(const std::string& clientId, const std::string& variationName);
    void onLocateReply(const engine::Json& reply, const engine::Deferred<engine::OptionalText>& located,
                       const engine::OptionalText& keySent);
    void postLeave();
    void onPlayerLoggedIn(const PlayerLoggedIn& message);
    void callOffSearches();

    OrvaneWebApi& _webApi;
    OrvaneGameServer& _gameServer;
    CommunicationService& _communication;
    ConfigurationService& _configuration;
    PlayerService& _players;
    MaintenanceService& _maintenance;
    ManagedPromiseFactory& _promises;
    OrvaneMessageDispatcher& _dispatcher;

    engine::OptionalText _tableId;

    /// The account that holds the table, whose item the table's status comes on.
    engine::OptionalText _seatedPlayer;
    std::string _variationName;
    std::string _gameStatus;

    /// How often the player has sat down or left.
    unsigned _moves = 0;

    /// How many searches for any table have begun.
    unsigned _searches = 0;
};

}
