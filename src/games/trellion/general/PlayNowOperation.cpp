#include "games/trellion/general/PlayNowOperation.hpp"

#include "engine/container/Wiring.hpp"
#include "engine/core/Loop.hpp"
#include "games/trellion/general/GameStartError.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "infrastructure/communication/ConnectionMessages.hpp"
#include "infrastructure/game/DocumentParsingService.hpp"
#include "infrastructure/game/GameStatusMessages.hpp"
#include "infrastructure/game/GameStatusPoller.hpp"
#include "infrastructure/game/IServerSender.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/model/GameVars.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/session/SessionService.hpp"
#include "infrastructure/table/TableService.hpp"

namespace reelhaven {

using engine::ErrorPtr;
using engine::Promise;

namespace {

constexpr OrvaneLogger LOG("PlayNowOperation");

constexpr const char* SPEED = "normal";
constexpr unsigned MAX_LOCATE_RETRIES = 3;
constexpr unsigned MAX_STATUS_ATTEMPTS = 3;
constexpr engine::Milliseconds TABLE_TIMEOUT{20'000};
constexpr engine::Milliseconds STATUS_TIMEOUT{9'000};

/// The table is asked for its properties again no more often than this, however many bets it refuses meanwhile.
constexpr engine::Seconds TABLE_PROPERTIES_PAUSE = 30s;

std::string_view clientIdOf(std::string_view gameType)
{
    if (gameType == GameVars::SLOTS) {
        return PlayNowOperation::RH_CLIENT_ID;
    }
    return gameType == GameVars::BLACKJACK ? PlayNowOperation::BJ_CLIENT_ID : "ERROR_GAME_TYPE_NOT_SPECIFIED";
}

void logError(int code, const std::string& message, const ErrorPtr& cause)
{
    LOG.error(message, makeError(code, message, cause));
}

}

PlayNowOperation::PlayNowOperation(DocumentParsingService& parser, GameStatusPoller& poller,
                                   ManagedPromiseFactory& promises, TableService& table)
    : _parser(parser)
    , _poller(poller)
    , _promises(promises)
    , _table(table)
{
}

void PlayNowOperation::wire(engine::Wiring<PlayNowOperation>& wiring)
{
    wiring.on(GameStatusMessage::INITIAL_GAME_STATUS, &PlayNowOperation::handleInitialGameStatus);
    wiring.on<GameStartedMessage>(&PlayNowOperation::onGameStartedChange);

    // A player who is on the way to the lobby must not be seated by a late reply.
    wiring.on<GoBackToLobbyMessage>(&PlayNowOperation::callOffStart);
}

void PlayNowOperation::goToTable()
{
    callOffStart();
    _buddyLocationId ? takeTable(*_buddyLocationId, JoinMode::ANY_TABLE) : locateTable();
}

void PlayNowOperation::playNowAtTable(std::string tableId)
{
    callOffStart();
    takeTable(std::move(tableId), JoinMode::DIRECT_URL);
}

void PlayNowOperation::locateTable()
{
    const std::string clientId(clientIdOf(Services::globalVars().gameType()));
    const auto onLocated = [this] {
        _failedLocates = 0;
        onTableTaken(JoinMode::ANY_TABLE);
    };
    _table.assignPlayerToAnyTable(clientId, _gameVariationName, SPEED)
        .then(_start, onLocated, [this](const ErrorPtr& error) { onLocateFailed(error); });
}

void PlayNowOperation::onLocateFailed(const ErrorPtr& error)
{
    if (leaveForLostSession(error)) {
        _failedLocates = 0;
    } else if (++_failedLocates <= MAX_LOCATE_RETRIES) {
        locateTable();
    } else {
        logError(OrvaneErrorCodes::FAILED_TO_RECEIVE_TABLE_DETAILS_3_CONSECUTIVE_TIMES,
                 "No response on Table Details for 3 consecutive times!", error);
        giveUp();
    }
    onFailedToLocateTable.emit(error);
}

void PlayNowOperation::takeTable(std::string tableId, JoinMode joinMode)
{
    const auto onFailed = [this](const ErrorPtr& error) {
        if (!leaveForLostSession(error)) {
            giveUp();
        }
        onFailedToLocateTable.emit(error);
    };

    // The table service would wait for its subscription for ever, and the player with it, behind the closed iris.
    const engine::Deferred<> taken = _promises.create("StartGameOperation#takeTable", TABLE_TIMEOUT, true);
    taken.follow(lifetime(), _table.assignPlayerToTable(std::move(tableId), "", SPEED));
    taken.promise().then(
        _start, [=, this] { onTableTaken(joinMode); }, onFailed);
}

void PlayNowOperation::onTableTaken(JoinMode joinMode)
{
    onStartingGame.emit();
    startGame(joinMode);
}

void PlayNowOperation::startGame(JoinMode joinMode)
{
    callOffStart();
    if (!_table.isPlayerAtTable()) {
        LOG.error("Unable to start a game without a table");
        onStartedWithNoTable.emit();
        return;
    }
    _joinMode = joinMode;
    _statusAttempts = 0;
    requestInitialGameStatus();
}

void PlayNowOperation::requestInitialGameStatus()
{
    ++_statusAttempts;
    _initialStatusDue = true;
    _initialStatus = _promises.create("StartGameOperation#InitalGameStatus", STATUS_TIMEOUT, true);
    _initialStatus->promise().fail(_start, [this](const ErrorPtr& error) { onInitialStatusFailed(error); });

    Services::serverSender().sendInitialStatusRequest().fail(_start, [this](const ErrorPtr& cause) {
        // The status may have come although the answer to its request was lost, and then the table has started.
        if (!_initialStatusDue) {
            return;
        }
        if (const auto wait = std::exchange(_initialStatus, std::nullopt)) {
            wait->reject(std::make_shared<GameStartError>(GameStartError::SEND_INITIAL_STATUS_REQUEST_FAILED, cause));
        }
    });
}

void PlayNowOperation::requestTableProperties()
{
    // Before the stay's own first status has come, that status brings the properties.
    const bool stayHasBegun = _initialStatus && !_initialStatusDue && _table.isPlayerAtTable();
    if (!stayHasBegun || _tablePropertiesPause.active()) {
        return;
    }
    _tablePropertiesPause = engine::after(lifetime(), TABLE_PROPERTIES_PAUSE, [this] { _tablePropertiesPause = {}; });
    LOG.warn("The table refuses bets that its properties allow, and is asked for them again");
    _tablePropertiesDue = true;
    // The sender tries again by itself; an ask that fails for good leaves the properties in effect until the next one.
    Services::serverSender().sendInitialStatusRequest().fail(
        _start, [](const ErrorPtr& cause) { LOG.warn("Could not ask the table for its properties", cause); });
}

void PlayNowOperation::handleInitialGameStatus(const GameStatusMessage& message)
{
    // A status that nobody awaits is taken for damage: the status after the initial one is the only one that names
    // its type again, so once that update is lost every later status comes under this type. Read as initial, each
    // would reset the table; dropped in silence, the table would stop following the server. Its item is subscribed
    // afresh instead, and the table's status asked for.
    if (!_initialStatus) {
        LOG.error("received INITIAL_GAME_STATUS before starting game");
        Services::dispatcher().dispatch(UnreadableUpdateMessage{});
        return;
    }
    if (!std::exchange(_initialStatusDue, false)) {
        if (std::exchange(_tablePropertiesDue, false)) {
            followTablePropertiesOf(message);
            return;
        }
        LOG.warn("Dropping an INITIAL_GAME_STATUS that came after the one asked for");
        Services::dispatcher().dispatch(UnreadableUpdateMessage{});
        return;
    }
    const engine::Deferred<> wait = *_initialStatus;
    const GameStatus status = _parser.parseInitialGameStatus(message);
    if (!status.changes || !status.tableProperties.isObject()) {
        // The table is shown from the changes and the properties of this status, which no later update brings, so one
        // that lacks either cannot start it. Nothing of it is to be read again: the table's item is subscribed afresh,
        // and the status is asked for again, as one that does not come in time is.
        Services::dispatcher().dispatch(UnreadableUpdateMessage{});
        wait.reject(makeError(OrvaneErrorCodes::FAILED_TO_RECEIVE_INITIAL_GAME_STATUS,
                              "The initial game status cannot start the table"));
        return;
    }
    Services::dispatcher().dispatch(GameResetMessage{});
    if (!_parser.processGameStatus(status)) {
        // The game has refused the properties as damage, and without them the table cannot be shown.
        wait.reject(makeError(OrvaneErrorCodes::FAILED_TO_RECEIVE_INITIAL_GAME_STATUS,
                              "The initial game status holds table properties that make no sense"));
        return;
    }
    if (status.isObserver) {
        wait.follow(lifetime(), join());
    } else {
        wait.resolve();
    }
}

void PlayNowOperation::followTablePropertiesOf(const GameStatusMessage& message)
{
    // The stay goes on through its changes, which this status would start afresh, with the balance and the increment
    // of its head: of it only the properties are taken, and they reach the game as any newer set does. The reader
    // refuses a set that makes no sense, and the properties in effect stay.
    const engine::Json properties = _parser.tablePropertiesOf(message);
    if (!properties.isObject()) {
        LOG.warn("The table's first status, asked for again for its properties, brings none");
        return;
    }
    Services::dispatcher().dispatch(TablePropertiesMessage{properties});
}

void PlayNowOperation::onInitialStatusFailed(const ErrorPtr& error)
{
    logError(OrvaneErrorCodes::FAILED_TO_RECEIVE_INITIAL_GAME_STATUS,
             "Failed to receive the initial game status in attempt " + std::to_string(_statusAttempts), error);

    const auto* refusal = dynamic_cast<const GameStartError*>(error.get());
    if (refusal && refusal->code() != GameStartError::CANNOT_JOIN_DURING_BONUS_GAME) {
        onFailure.emit(refusal->cause());
    }
    if (leaveForLostSession(error)) {
        return;
    }
    if (refusal) {
        if (refusal->code() == GameStartError::CANNOT_JOIN_DURING_BONUS_GAME) {
            joinAfterBonusGame();
        } else if (refusal->code() == GameStartError::SEND_INITIAL_STATUS_REQUEST_FAILED) {
            giveUp();
        }
    } else if (_statusAttempts < MAX_STATUS_ATTEMPTS) {
        requestInitialGameStatus();
    } else {
        logError(OrvaneErrorCodes::FAILED_TO_RECEIVE_INITIAL_GAME_STATUS_3_CONSECUTIVE_TIMES,
                 "No response on InitialGameStatus for 3 consecutive times!", error);
        giveUp();
    }
}

void PlayNowOperation::joinAfterBonusGame()
{
    waitForNextGameToStart().then(_start, [this] {
        Services::serverSender().sendJoin(_joinMode).fail(_start,
                                                          [this](const ErrorPtr& cause) { onFailure.emit(cause); });
    });
    onDiscoveringBonusGameInProgress.emit();
}

Promise<> PlayNowOperation::seatOnPosition(int seat)
{
    return manage("StartGameOperation#join", Services::serverSender().sendJoin(_joinMode, seat),
                  GameStartError::JOIN_FAILED);
}

Promise<> PlayNowOperation::leaveSeat(int seat)
{
    return manage("StartGameOperation#leaveSeat", Services::serverSender().leaveSeat(seat),
                  GameStartError::LEAVE_SEAT_FAILED);
}

Promise<> PlayNowOperation::manage(std::string label, const Promise<>& command, int errorCode)
{
    const engine::Deferred<> result = _promises.create(std::move(label));
    command.then(
        lifetime(), [result] { result.resolve(); },
        [=](const ErrorPtr& cause) { result.reject(std::make_shared<GameStartError>(errorCode, cause)); });
    return result.promise();
}

Promise<> PlayNowOperation::waitForNextGameToStart()
{
    _nextGame = _promises.create("StartGameOperation#waitForNextGameToStart");
    _poller.start(_table.tableId());
    return _nextGame->promise();
}

void PlayNowOperation::onGameStartedChange()
{
    _poller.stop();
    if (const auto wait = std::exchange(_nextGame, std::nullopt)) {
        wait->resolve();
    }
}

void PlayNowOperation::callOffStart()
{
    _start.cancelAll();
    _tablePropertiesDue = false;
    if (const auto wait = std::exchange(_initialStatus, std::nullopt)) {
        wait->abort();
    }
}

bool PlayNowOperation::leaveForLostSession(const ErrorPtr& error)
{
    // A request that merely timed out while the session was known to be gone would fare no better. Another try would
    // be refused, and the player, who is asked to log in again, is not told that no table was found: the popup's OK
    // leads back into play.
    if (!SessionService::isSessionLost(error) && !Services::sessionService().sessionLost()) {
        return false;
    }
    _table.playerLeftTable();
    Services::dispatcher().dispatch(GoBackToLobbyMessage{});
    return true;
}

void PlayNowOperation::giveUp()
{
    _table.playerLeftTable();
    PopupManager::whenInstalled(lifetime(),
                                [](PopupManager& popups) { popups.addPopup(PopupManager::ERROR_TABLE_NOT_FOUND); });
    Services::dispatcher().dispatch(GoBackToLobbyMessage{});
}

}
