#include "infrastructure/game/DocumentParsingService.hpp"

#include "engine/container/Wiring.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/core/Range.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/communication/ConnectionMessages.hpp"
#include "infrastructure/events/ApplicationStatusMessage.hpp"
#include "infrastructure/game/GameCommand.hpp"
#include "infrastructure/game/GameStatusChangesText.hpp"
#include "infrastructure/game/GameStatusMessages.hpp"
#include "infrastructure/game/GameStatusPoller.hpp"
#include "infrastructure/game/IGameStatusService.hpp"
#include "infrastructure/game/IServerSender.hpp"
#include "infrastructure/game/RpcServiceStatus.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/model/GameVars.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/table/TableService.hpp"
#include "infrastructure/util/OrvaneJson.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("DocumentParsingService");

/// The pause after asking for the status, short beside a spin. It doubles after each answer in a row that is refused or
/// lost, up to five minutes, so that damage that the server repeats costs a request every few minutes.
constexpr engine::Seconds STATUS_PAUSE = 3s;

/// How long after its countdown has run out the table may still be silent before its status is asked for.
constexpr engine::Seconds OVERDUE_AFTER = 10s;

/// How long a table without a countdown may be silent before its status is asked for. Each time that asking brings no
/// news, the next silence may be twice as long, up to the longest.
constexpr engine::Seconds SILENCE_ALLOWED = 60s;
constexpr engine::Seconds LONGEST_SILENCE = 300s;

/// Below every increment, as the increment reached before a stay's first status.
constexpr std::int32_t NOTHING_REACHED = -1;

/// The key of a document's table properties, misspelt on the wire.
constexpr std::string_view TABLE_PROPERTIES = "tableProperies";

void dropEarlierGames(std::vector<Change>& changes)
{
    const std::size_t kept = fromLastGameStart(changes).size();
    changes.erase(changes.begin(), changes.end() - static_cast<std::ptrdiff_t>(kept));
}

}

DocumentParsingService::DocumentParsingService(OrvaneMessageDispatcher& dispatcher, OrvaneJson& json,
                                               GlobalVars& globalVars, TableService& table, GameStatusPoller& poller,
                                               RpcServiceStatus& counters, IGameStatusService& sequencing)
    : _dispatcher(dispatcher)
    , _json(json)
    , _globalVars(globalVars)
    , _table(table)
    , _poller(poller)
    , _counters(counters)
    , _sequencing(sequencing)
    , _silenceAllowed(SILENCE_ALLOWED)
    , _statusFetch(
          lifetime(), [this] { return fetchStatus(); }, STATUS_PAUSE)
{
}

void DocumentParsingService::wire(engine::Wiring<DocumentParsingService>& wiring)
{
    wiring.on(GameStatusMessage::GAME_STATUS, &DocumentParsingService::onGameStatus);
    wiring.on<ApplicationStatusMessage>(ApplicationStatusMessage::DEACTIVATE, &DocumentParsingService::onDeactivate);
    wiring.on<ApplicationStatusMessage>(ApplicationStatusMessage::ACTIVATE, &DocumentParsingService::onActivate);
    wiring.on(&DocumentParsingService::onUpdatesLost);
    wiring.on(&DocumentParsingService::onTimeout);
    wiring.on<GoBackToLobbyMessage>(&DocumentParsingService::endStay);
    wiring.on<UnreadableUpdateMessage>(&DocumentParsingService::onUnreadableUpdate);
    wiring.on<PlayerCommandSentMessage>(&DocumentParsingService::onPlayerCommand);
}

GameStatus DocumentParsingService::parseInitialGameStatus(const GameStatusMessage& message)
{
    GameStatus status = parse(message);
    status.isInitialStatus = true;
    // A stay's first status tells of the table from the start.
    heard(status, NOTHING_REACHED);
    return status;
}

bool DocumentParsingService::processGameStatus(const GameStatus& status)
{
    for (const auto& [name, value] : status.tableProperties.members()) {
        LOG.debug(fmt::format("Table property {}={}", name, value.dump()));
    }
    if (!status.tableProperties.isNone()) {
        _propertiesRefused = false;
        _announcingProperties = true;
        _dispatcher.dispatch(TablePropertiesMessage{status.tableProperties});
        _announcingProperties = false;
        if (std::exchange(_propertiesRefused, false)) {
            // The game has refused the properties as damage. The changes are read against them, so the document is
            // dropped whole, as one that cannot be read, and the status asked for again brings it back.
            return false;
        }
    }
    if (status.isInitialStatus) {
        _stayStarted = _table.moves();
    }
    if (status.warnings) {
        LOG.warn("document.warnings: " + *status.warnings);
        _dispatcher.dispatch(GameStatusWarnings{*status.warnings});
    }
    _dispatcher.dispatch(GameStatusChangesMessage{.changes = status.changes,
                                                  .increment = status.increment,
                                                  .isInitialStatus = status.isInitialStatus,
                                                  .isObserver = status.isObserver});
    return true;
}

engine::Json DocumentParsingService::tablePropertiesOf(const GameStatusMessage& message) const
{
    try {
        return _json.decode(message.data.text())[TABLE_PROPERTIES];
    } catch (const engine::Error& error) {
        LOG.warn("The table's properties cannot be read: " + error.message());
        return {};
    }
}

void DocumentParsingService::onUnreadableUpdate()
{
    if (_announcingProperties) {
        _propertiesRefused = true;
    }
}

void DocumentParsingService::onGameStatus(const GameStatusMessage& message)
{
    // The increment of the document parsed before this one is not where the game stands: a document behind what the
    // game has handled, such as a late one, is passed over, and sets it back all the same.
    const std::int32_t reached = _sequencing.lastProcessedIncrement();
    const GameStatus status = parse(message);
    heard(status, reached);
    if (_applicationActive) {
        answered(processGameStatus(status) && status.changes);
    } else {
        LOG.warn("Skipping this CHANGE msg as application is not active!");
    }
}

void DocumentParsingService::onDeactivate()
{
    if (isMobile(_globalVars.platform())) {
        _applicationActive = false;
        // Coming back asks for the status anyway.
        _overdue.cancel();
    }
}

void DocumentParsingService::onActivate()
{
    if (!isMobile(_globalVars.platform())) {
        return;
    }
    _applicationActive = true;
    _outOfStep = true;
    // At a table whose first status is still to come, that status brings the table in step. A table left for the
    // lobby is asked nothing.
    if (!_table.isPlayerAtTable() || stayHasBegun()) {
        Services::serverSender().fetchStatus();
    }
    expectNextStatusWithin(_silenceAllowed);
}

/// The table answers a command of the player's, such as the bet of a spin, with changes that the player waits for, so
/// the pause that refusals have earned does not hold back what the table's item lost meanwhile. The player's touches
/// pace these asks.
void DocumentParsingService::onPlayerCommand()
{
    _statusFetch.reset();
    _statusAnswer.reset();
}

/// The lobby ends the stay even where the table is still held, such as after the player has been kicked from it. The
/// table is asked nothing more until a stay begins again.
void DocumentParsingService::endStay()
{
    _stayStarted.reset();
    _overdue.cancel();
    _refusedHead.clear();
    _statusFetch.reset();
    _statusAnswer.reset();
}

void DocumentParsingService::onUpdatesLost(const PushUpdatesLostMessage& message)
{
    if (message.routingKey.channel() == PlayerAtTableRoutingKey::CHANNEL) {
        // An answer still to come is lost on the way as well, and the pause grows as after a refused one.
        if (const auto answer = std::exchange(_statusAnswer, std::nullopt)) {
            answer->reject(makeError(OrvaneErrorCodes::COMMAND_FAILED, "The table's status was lost on the way"));
        }
        askForStatus();
    }
}

void DocumentParsingService::onTimeout(const GameTimeoutMessage& timeout)
{
    const auto remaining = engine::Milliseconds(static_cast<std::int64_t>(std::max(timeout.remainingTime, 0.0)));
    expectNextStatusWithin(remaining + OVERDUE_AFTER);
}

void DocumentParsingService::heard(const GameStatus& status, std::int32_t reached)
{
    // A table answers an ask for its status with the changes since the game's last one, and may repeat some of those:
    // an answer whose changes the game has had tells of nothing new, and a quiet table would otherwise be asked every
    // minute for good. The changes are handed over from the last one back to the first that the game has handled, and
    // one without an increment counts as new, so the last change tells whether any is.
    const bool news = status.changes && !status.changes->empty() &&
                      !(status.changes->back().increment <= static_cast<double>(reached));
    if (news) {
        _silenceAllowed = SILENCE_ALLOWED;
    }
    expectNextStatusWithin(_silenceAllowed);
}

/// A table that stays silent may no longer count the player among those that it tells, such as after a request that
/// the client gave up on has reached the server late, or the status asked for may have been lost. What it did
/// meanwhile is asked for, so that a show does not wait for ever, and asked again for as long as it stays silent.
void DocumentParsingService::expectNextStatusWithin(engine::Milliseconds time)
{
    _overdue.cancel();
    _overdue = engine::after(lifetime(), time, [this] {
        _overdue = {};
        // A table that the player has left since is asked nothing, even if the player has sat down there again: the
        // first status of the new stay sets a deadline of its own, and until it comes the changes would be counted
        // from those of the stay before.
        if (!stayHasBegun() || !_applicationActive) {
            return;
        }
        LOG.warn("The table has said nothing for a while");
        askForStatus();
        _silenceAllowed = std::min(_silenceAllowed * 2, engine::Milliseconds(LONGEST_SILENCE));
        expectNextStatusWithin(_silenceAllowed);
    });
}

/// Asks for the changes since the last one that the game has handled.
void DocumentParsingService::askForStatus()
{
    if (stayHasBegun()) {
        _statusFetch.request();
    }
}

engine::AnyPromise DocumentParsingService::fetchStatus()
{
    const engine::Deferred<> answer;
    // What the player missed at a table that is left since is of no account.
    if (!stayHasBegun()) {
        answer.resolve();
        return answer.promise();
    }
    _statusAnswer = answer;
    Services::serverSender().fetchStatus();
    return answer.promise();
}

void DocumentParsingService::answered(bool taken)
{
    const auto answer = std::exchange(_statusAnswer, std::nullopt);
    if (taken) {
        // The table is readable again, and has told what an ask still to come would bring: the pause falls back.
        _statusFetch.reset();
    } else if (answer) {
        answer->reject(makeError(OrvaneErrorCodes::COMMAND_FAILED, "The table's status is refused"));
    }
}

bool DocumentParsingService::stayHasBegun() const
{
    return _table.isPlayerAtTable() && _stayStarted == _table.moves();
}

GameStatus DocumentParsingService::parse(const GameStatusMessage& message)
{
    const std::string body = message.data.text();
    GameStatus status;
    try {
        readDocument(_json.decode(body), status);
    } catch (const engine::OutOfRange& damage) {
        // Well formed, but damaged all the same. As with a document that cannot be read, what was read before the
        // damage stays in effect, none of its changes are kept, and its item is subscribed afresh and the changes asked
        // for again. If the same value comes again, it is the server's, and is left behind.
        LOG.warn(fmt::format("Dropping a document whose {} makes no sense: {}", damage.field(),
                             engine::numberToText(damage.value())));
        remember(damage);
        _dispatcher.dispatch(UnreadableUpdateMessage{});
        return status;
    } catch (const engine::Error& error) {
        LOG.error(
            fmt::format("Error decoding document. event.message.body=[{}] errorMessage: {}", body, error.message()));
        // The push connection then subscribes the table afresh, and its changes are asked for again from there.
        _dispatcher.dispatch(UnreadableUpdateMessage{});
        return status;
    }
    if (status.changesRefused) {
        // Its item is subscribed afresh, and the changes from the one left out on are asked for.
        _dispatcher.dispatch(UnreadableUpdateMessage{});
    }
    const std::string entry = fmt::format("Status of table {}: observer={}, selector={}, balance={}, body={}",
                                          _table.tableId().value_or("null"), status.isObserver, message.type,
                                          engine::numberToText(_counters.balance), body);
    _applicationActive ? LOG.info(entry) : LOG.warn(entry);
    return status;
}

/// Fills the status as it goes, because what was read before a failure stays in effect.
void DocumentParsingService::readDocument(const engine::Json& document, GameStatus& status)
{
    status.tableProperties = document[TABLE_PROPERTIES];
    if (document["warnings"].truthy()) {
        status.warnings = document["warnings"].text();
    }
    if (!document["changes"].isText()) {
        throw engine::Error("The document has no status text");
    }
    const GameStatusChangesText text(document["changes"].text());

    status.isObserver = document["isAPlayer"] != engine::Json("true");
    applyPollerRule(status.isPlayer());
    // What is read is kept as it goes, so that a document refused further on leaves its balance in effect, as one that
    // cannot be read to its end does.
    try {
        if (const double balance = text.balance(); !std::isnan(balance)) {
            _counters.balance = balance;
        }
    } catch (const engine::OutOfRange& damage) {
        // One field of the document: the balance stays as it was, as after a line that is no number, and the rest of
        // the document is taken.
        LOG.warn(fmt::format("Keeping the balance as it was, since {} makes no sense",
                             engine::numberToText(damage.value())));
    }
    std::uint32_t increment = 0;
    try {
        increment = text.increment();
    } catch (const engine::OutOfRange& damage) {
        // The changes are acknowledged and counted from the document's increment, so without one the document cannot
        // be placed, unless it is the server's own.
        if (!leavesBehind(damage)) {
            throw;
        }
        // Sequencing goes on from the increment held.
        increment = static_cast<std::uint32_t>(std::max(_counters.changeIncrement, 0));
    }
    std::optional<GameTimeout> timeout;
    try {
        timeout = text.timeout();
    } catch (const engine::OutOfRange& damage) {
        // The time-out only starts a clock. Without times that make sense there is none to show, as with a line of one
        // field, and the rest of the document is taken.
        LOG.warn(fmt::format("Reading no time-out, since the {} makes no sense: {}", damage.field(),
                             engine::numberToText(damage.value())));
    }
    auto head = std::make_shared<const StatusHead>(
        StatusHead{.allowedActions = text.allowedActions(), .gameTimeout = std::move(timeout)});
    // A change whose increment makes no sense is left out, and the others play. It may be damage on the way, so it is
    // asked for once: the document counts only as far as the change before it, which the changes after it then pass
    // as ones that no increment backs, so that they are not handed over again when the status asked for repeats them.
    // If it comes again the same, it is the server's own, and is left behind.
    std::optional<std::size_t> askedFrom;
    std::vector<Change> changes = text.changes({.tableId = _table.tableId(),
                                                .iAmPlayer = status.isPlayer(),
                                                .head = std::move(head),
                                                .balance = _counters.balance},
                                               [this, &askedFrom](const engine::OutOfRange& damage, std::size_t kept) {
                                                   if (leavesBehind(damage)) {
                                                       return;
                                                   }
                                                   LOG.warn("Leaving out a change whose increment makes no sense: " +
                                                            engine::numberToText(damage.value()));
                                                   remember(damage);
                                                   askedFrom = std::min(askedFrom.value_or(kept), kept);
                                               });
    if (askedFrom) {
        const double before = *askedFrom == 0 ? engine::NOT_A_NUMBER : changes.at(*askedFrom - 1).increment;
        const double held = std::max(_counters.changeIncrement, 0);
        const double reached = std::isnan(before) ? held : std::max(std::trunc(before), held);
        increment = static_cast<std::uint32_t>(std::min(static_cast<double>(increment), reached));
        status.changesRefused = true;
    }
    status.increment = increment;
    _counters.changeIncrement = engine::toInt32(status.increment);
    if (std::exchange(_outOfStep, false)) {
        dropEarlierGames(changes);
    }
    status.changes = std::move(changes);
}

void DocumentParsingService::remember(const engine::OutOfRange& damage)
{
    if (_refusedHead.size() == MOST_REFUSED) {
        _refusedHead.erase(_refusedHead.begin());
    }
    _refusedHead.push_back({.field = damage.field(), .value = damage.value()});
}

bool DocumentParsingService::leavesBehind(const engine::OutOfRange& damage) const
{
    // Asked for again, the server has sent the same value, so it is its own and no damage on the way. Nothing in the
    // game can take it: what it would have set stays as it was, the rest of the document is taken, and it is not asked
    // for again. Every value refused is remembered, so that documents with different ones do not take turns at being
    // refused.
    const bool refusedBefore = std::ranges::any_of(_refusedHead, [&damage](const RefusedHead& refused) {
        return refused.field == damage.field() && refused.value == damage.value();
    });
    if (!refusedBefore) {
        return false;
    }
    LOG.warn(fmt::format("Leaving behind a document's {} that makes no sense: {}", damage.field(),
                         engine::numberToText(damage.value())));
    return true;
}

void DocumentParsingService::applyPollerRule(bool seated)
{
    if (_table.tableId() == "-1") {
        return;
    }
    if (seated) {
        _poller.stop();
    } else if (!_poller.isPolling() && _globalVars.gameType() != GameVars::SLOTS) {
        _poller.start(_table.tableId());
    }
}

}
