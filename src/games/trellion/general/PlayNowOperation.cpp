#include "games/trellion/general/PlayNowOperation.hpp"

#include "engine/container/Wiring.hpp"
#include "engine/core/Loop.hpp"
#include "games/slots/commands/TableCommands.hpp"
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

/// The table is asked for its properties again no more often than this, however many bets it refuses meanwhile, and
/// less often while the refusals go on after its answers.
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
    , _tablePropertiesFetch(
          lifetime(), [this] { return askForTableProperties(); }, TABLE_PROPERTIES_PAUSE)
{
}

void PlayNowOperation::wire(engine::Wiring<PlayNowOperation>& wiring)
{
    wiring.on(GameStatusMessage::INITIAL_GAME_STATUS, &PlayNowOperation::handleInitialGameStatus);
    wiring.on<GameStartedMessage>(&PlayNowOperation::onGameStartedChange);
    wiring.on<BetPlacedCommand>(&PlayNowOperation::onBetTaken);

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
    if (!stayHasBegun) {
        return;
    }
    if (_propertiesAnswer && !_tablePropertiesDue) {
        // The refusals go on after the answer, so it has not mended the table, and the next ask waits longer.
        std::exchange(_propertiesAnswer, std::nullopt)
            ->reject(makeError(OrvaneErrorCodes::FAILED_TO_RECEIVE_INITIAL_GAME_STATUS,
                               "The table's properties, asked for again, are refused still"));
    }
    _tablePropertiesFetch.request();
}

engine::AnyPromise PlayNowOperation::askForTableProperties()
{
    LOG.warn("The table is asked for its properties again");
    _tablePropertiesDue = true;
    const engine::Deferred<> answer;
    _propertiesAnswer = answer;
    // The sender tries again by itself; an ask that fails for good leaves the properties in effect until the next one.
    Services::serverSender().sendInitialStatusRequest().fail(_start, [answer](const ErrorPtr& cause) {
        LOG.warn("Could not ask the table for its properties", cause);
        answer.reject(cause);
    });
    return answer.promise();
}

void PlayNowOperation::onBetTaken()
{
    // The table has taken a bet by the properties that the answer brought.
    if (_propertiesAnswer && !_tablePropertiesDue) {
        std::exchange(_propertiesAnswer, std::nullopt)->resolve();
    }
}

void PlayNowOperation::handleInitialGameStatus(const GameStatusMessage& message)
{
    if (!_initialStatus) {
        LOG.error("received INITIAL_GAME_STATUS before starting game");
        return;
    }
    if (!std::exchange(_initialStatusDue, false)) {
        takeAgain(message);
        return;
    }
    const engine::Deferred<> wait = *_initialStatus;
    GameStatus status = _parser.parseInitialGameStatus(message);
    if (!status.changes) {
        // The table is shown from the changes of this status, which no later update brings, so one that cannot be read
        // to its end cannot start it. Nothing of it is to be read again: the table's item is subscribed afresh, and the
        // status is asked for again, as one that does not come in time is.
        Services::dispatcher().dispatch(UnreadableUpdateMessage{});
        wait.reject(makeError(OrvaneErrorCodes::FAILED_TO_RECEIVE_INITIAL_GAME_STATUS,
                              "The initial game status cannot start the table"));
        return;
    }
    // The properties come only with a first status. A status without them is the table's all the same: the table is
    // shown by what a missing property reads as, as a set that leaves out some keys is, and its properties are asked
    // for alone.
    const bool withoutProperties = !status.tableProperties.isObject();
    if (withoutProperties) {
        LOG.warn("The table's first status brings no properties");
        status.tableProperties = engine::Json::object();
    }
    Services::dispatcher().dispatch(GameResetMessage{});
    if (!_parser.processGameStatus(status)) {
        // The game has refused the properties as damage, and without them the table cannot be shown.
        wait.reject(makeError(OrvaneErrorCodes::FAILED_TO_RECEIVE_INITIAL_GAME_STATUS,
                              "The initial game status holds table properties that make no sense"));
        return;
    }
    if (withoutProperties) {
        requestTableProperties();
    }
    if (status.isObserver) {
        wait.follow(lifetime(), join());
    } else {
        wait.resolve();
    }
}

void PlayNowOperation::takeAgain(const GameStatusMessage& message)
{
    // A first status that comes again in the stay is the table's as it is now, and the table is rebuilt from it as
    // from the first. Its changes are counted on from those that the stay has handled, so only the newer ones come.
    const bool asked = std::exchange(_tablePropertiesDue, false);
    Services::dispatcher().dispatch(GameResetMessage{});
    const GameStatus status = _parser.parseInitialGameStatus(message);
    const bool taken = _parser.processGameStatus(status);
    if (!asked) {
        // The server sends this type only in answer to the request for it. One that nobody asked for may be a running
        // status under the type of an update before it: an update lost on the way would leave that type in place for
        // every later one that leaves its type out as unchanged. The table's item is subscribed afresh, which brings
        // the type again, as often as its back-off allows.
        Services::dispatcher().dispatch(UnreadableUpdateMessage{});
    } else if (!status.tableProperties.isObject()) {
        // The table plays on with the properties that it has, and is asked again, after a longer pause.
        requestTableProperties();
    } else if (!taken && _propertiesAnswer) {
        std::exchange(_propertiesAnswer, std::nullopt)
            ->reject(makeError(OrvaneErrorCodes::FAILED_TO_RECEIVE_INITIAL_GAME_STATUS,
                               "The table's first status, asked for again, brings no properties that can be taken"));
    }
    // A join that the first status sent may still be on the way, as the server had not seated the player when it
    // answered; that join seats the player. The table rebuilt from the status may have sent the player to the lobby,
    // which calls the start off, and then nobody is to be seated.
    if (taken && status.isObserver && _initialStatus && !_initialStatus->pending()) {
        join().fail(_start, [this](const ErrorPtr& error) {
            const auto* refusal = dynamic_cast<const GameStartError*>(error.get());
            onFailure.emit(refusal ? refusal->cause() : error);
        });
    }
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
    _propertiesAnswer.reset();
    _tablePropertiesFetch.reset();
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
