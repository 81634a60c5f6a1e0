#include "infrastructure/table/TableService.hpp"

#include "engine/container/Wiring.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/core/Range.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/availability/CountdownMessage.hpp"
#include "infrastructure/availability/MaintenanceInstant.hpp"
#include "infrastructure/availability/MaintenanceService.hpp"
#include "infrastructure/communication/CommunicationService.hpp"
#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/game/GameCommand.hpp"
#include "infrastructure/http/OrvaneGameServer.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/login/LoginMessages.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/session/SessionService.hpp"
#include "infrastructure/table/JavaScriptInvoker.hpp"

#include <cmath>

namespace reelhaven {
namespace {

using namespace OrvaneErrorCodes;

constexpr OrvaneLogger LOG("TableService");
constexpr engine::Milliseconds ANY_TABLE_TIMEOUT = 20s;
constexpr bool FAIL_ON_TIMEOUT = true;

/// What a reply to the search for a table may say and still make sense. A number outside its range is damage.
constexpr struct {
    engine::Range maintenanceStart;
} RANGES{
    // The reply says 0 for no maintenance, so only another number is an instant.
    .maintenanceStart = maintenanceInstantRange("maintenanceStartsAtMillis"),
};

template <typename T>
auto logAndReject(const char* entry, const engine::Deferred<T>& deferred)
{
    return [entry, deferred](const engine::ErrorPtr& error) {
        LOG.error(entry + error->toString());
        deferred.reject(error);
    };
}

engine::ErrorPtr refusalIn(const engine::Json& reply)
{
    const engine::OptionalText reason = reply["error"].optionalText();
    if (reason == "NO_LOBBY_SESSION") {
        return makeError(FAILED_TO_FIND_TABLE_NO_SESSION, "Failed to allocate table. No session.");
    }
    if (reason == "GAME_DISABLED") {
        return makeError(FAILED_TO_FIND_TABLE_GAME_DISABLED, "Failed to allocate table. Game disabled.");
    }
    if (reason) {
        return makeError(GENERIC_ERROR, "Failed to allocate table (error=" + *reason + ").");
    }
    return nullptr;
}

}

TableService::TableService(OrvaneWebApi& webApi, OrvaneGameServer& gameServer, CommunicationService& communication,
                           ConfigurationService& configuration, PlayerService& players, MaintenanceService& maintenance,
                           ManagedPromiseFactory& promises, OrvaneMessageDispatcher& dispatcher)
    : _webApi(webApi)
    , _gameServer(gameServer)
    , _communication(communication)
    , _configuration(configuration)
    , _players(players)
    , _maintenance(maintenance)
    , _promises(promises)
    , _dispatcher(dispatcher)
{
}

void TableService::wire(engine::Wiring<TableService>& wiring)
{
    wiring.on(&TableService::onPlayerLoggedIn);
    wiring.on<GoBackToLobbyMessage>(&TableService::callOffSearches);
}

engine::Promise<> TableService::assignPlayerToAnyTable(const std::string& clientId, const std::string& variationName,
                                                       const std::string& gameStatus)
{
    const auto seated = _promises.create("assign-player-to-any-table", ANY_TABLE_TIMEOUT, FAIL_ON_TIMEOUT);
    const auto takeSeat = [this, seated, variationName, gameStatus, moves = _moves,
                           search = ++_searches](const engine::OptionalText& tableId) {
        // A search that the player has moved on from, to the lobby or to a table, or that a newer search has taken the
        // place of, seats nobody, even before its time-out: the seat would replace the one that the player has now or
        // that the newer search is to give. A caller that still waits for it hears so at once, and may search again.
        if (moves != _moves || search != _searches) {
            LOG.warn("Table " + tableId.value_or("null") + " was located too late: the player has moved on.");
            seated.reject(makeError(GENERIC_ERROR, "The player moved on before a table was located"));
            return;
        }
        assignPlayerToTable(tableId, variationName, gameStatus)
            .then(
                lifetime(), [seated] { seated.resolve(); },
                logAndReject("Assigning player to table failed. error=", seated));
    };
    locateTable(clientId, variationName)
        .then(lifetime(), takeSeat, logAndReject("Request table details failed. error=", seated));
    return seated.promise();
}

engine::Promise<> TableService::assignPlayerToTable(engine::OptionalText tableId, std::string variationName,
                                                    std::string gameStatus)
{
    const auto seated = _promises.create("tableService#assign-player-to-specified-table");
    ++_moves;
    _tableId = tableId;
    _variationName = std::move(variationName);
    _gameStatus = std::move(gameStatus);
    _seatedPlayer = _players.playerId();
    _communication.updateTable(_seatedPlayer, _tableId)
        .then(
            lifetime(),
            [seated, id = std::move(tableId)] {
                seated.resolve();
                if (id) {
                    JavaScriptInvoker::getInstance().setTableIdOnWeb(*id);
                }
            },
            [seated](const engine::ErrorPtr& error) { seated.reject(error); });
    return seated.promise();
}

void TableService::playerLeftTable()
{
    if (_tableId) {
        postLeave();
    }
    ++_moves;
    _tableId.reset();
    _configuration.setTournamentId(std::nullopt);
    _communication.updateTable(_players.playerId(), std::nullopt);
    JavaScriptInvoker::getInstance().leaveTableOnWeb();
}

/// The lobby calls off the search under way, even where the table that the player held is kept.
void TableService::callOffSearches()
{
    ++_searches;
}

void TableService::onPlayerLoggedIn(const PlayerLoggedIn& message)
{
    if (!_tableId || message.playerId == _seatedPlayer) {
        return;
    }
    // Another account has logged in, for which the server holds no seat here; telling the table of a leave would
    // take the new account's session to a table that it never sat at.
    LOG.info("Another account has logged in, and the table of the last one is no longer held");
    ++_moves;
    _tableId.reset();
    _configuration.setTournamentId(std::nullopt);
    _communication.updateTable(message.playerId, std::nullopt);
}

void TableService::contribute(LogContextBuilder& builder) const
{
    builder.setParameter("tableId", _tableId);
}

engine::Promise<engine::OptionalText> TableService::locateTable(const std::string& clientId,
                                                                const std::string& variationName)
{
    const auto located = _promises.create<engine::OptionalText>("tableService#locate-table");
    _webApi.execute(
        lifetime(), HttpRequest::POST, OrvaneHttpEndpoints::TABLE_LOCATOR,
        {{"gameType", _configuration.gameType()}, {"clientId", clientId}, {"variationName", variationName}},
        [this, located, keySent = Services::sessionService().sessionKey()](const engine::Json& reply) {
            onLocateReply(reply, located, keySent);
        },
        logAndReject("Locating table failed. error=", located));
    return located.promise();
}

LocatedTable TableService::readLocateReply(const engine::Json& reply)
{
    if (engine::ErrorPtr refusal = refusalIn(reply)) {
        return {.refusal = std::move(refusal)};
    }
    LocatedTable located{.tableId = reply["tableId"].optionalText()};
    if (const engine::Json& startsAt = reply["maintenanceStartsAtMillis"];
        !startsAt.isNone() && startsAt.number() != 0) {
        // A text that holds no number is no instant, and clears the one announced. An instant that makes no sense is
        // left out alone: the table is the server's all the same, and the maintenance that was announced before, if
        // any, stays as it was.
        if (std::isnan(startsAt.number()) || RANGES.maintenanceStart.holds(startsAt.number())) {
            located.maintenanceStartsAt = startsAt.number();
        } else {
            LOG.warn("Passing over a maintenance instant that makes no sense in the search for a table: " +
                     engine::numberToText(startsAt.number()));
        }
    }
    return located;
}

void TableService::onLocateReply(const engine::Json& reply, const engine::Deferred<engine::OptionalText>& located,
                                 const engine::OptionalText& keySent)
{
    const LocatedTable table = readLocateReply(reply);
    if (table.refusal) {
        if (codeOf(table.refusal) == FAILED_TO_FIND_TABLE_GAME_DISABLED) {
            _maintenance.setStatus(std::string(MaintenanceService::DISABLED));
        } else if (codeOf(table.refusal) == FAILED_TO_FIND_TABLE_NO_SESSION) {
            Services::sessionService().reportLost(keySent);
        }
        LOG.error("Could not find table. reason=", table.refusal);
        located.reject(table.refusal);
        return;
    }
    if (table.maintenanceStartsAt) {
        LOG.warn("A maintenance is scheduled for " + engine::numberToText(*table.maintenanceStartsAt));
        _dispatcher.dispatch(CountdownMessage(*table.maintenanceStartsAt));
    }
    // A reply that names no table still completes: the play-now operation then finds the player at none.
    located.resolve(table.tableId);
}

void TableService::postLeave()
{
    const engine::OptionalText text = GameCommand{.tableId = _tableId, .details = {"Leave"}}.text();
    if (!text) {
        LOG.warn("The table was not told of the leave, because its id holds a separator.");
        return;
    }
    _gameServer.sendCommands(OrvaneHttpEndpoints::GAME_SERVER_GAME_COMMAND, *text)
        .then(
            lifetime(), [](const std::string& reply) { LOG.debug("Left the table. reply=" + reply); },
            [](const engine::ErrorPtr& error) { LOG.warn("Leaving the table failed", error); });
}

}
