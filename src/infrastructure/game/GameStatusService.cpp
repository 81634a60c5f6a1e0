#include "infrastructure/game/GameStatusService.hpp"

#include "engine/container/Wiring.hpp"
#include "infrastructure/communication/ConnectionMessages.hpp"
#include "infrastructure/game/GameStatusMessages.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("GameStatusService");

/// A damaged document can bring any number of changes that no later one backs, and those need not all be kept: they
/// are passed over only when a document repeats them soon.
constexpr std::size_t MAX_UNBACKED = 64;

/// How many of the newest changes given are remembered, to tell a document that repeats them from one that goes on.
constexpr std::size_t MAX_GIVEN = 256;

}

GameStatusService::GameStatusService(OrvaneMessageDispatcher& dispatcher)
    : _dispatcher(dispatcher)
{
}

void GameStatusService::wire(engine::Wiring<GameStatusService>& wiring)
{
    wiring.on(&GameStatusService::gameStatusChangesMessageHandler);
    wiring.on<GoBackToLobbyMessage>(&GameStatusService::reset);
    wiring.on<UnreadableUpdateMessage>(&GameStatusService::onUnreadable);
}

void GameStatusService::gameStatusChangesMessageHandler(const GameStatusChangesMessage& message)
{
    if (!message.changes || (message.isInitialStatus && message.changes->empty())) {
        return;
    }
    std::span<const Change> changes = *message.changes;
    if (message.isInitialStatus) {
        noteTable(changes.front().tableId);
    }
    if (std::cmp_greater(_lastIncrement, message.increment)) {
        if (_lastHandedOver > message.increment) {
            // The game has been given a change that came after this document, which is a repeat, unless it holds
            // newer changes still: then its head was damaged. The push connection's copy of the document is then not
            // to be trusted either, since a status answer that is the same would come as unchanged; so the document
            // is refused, and the table is subscribed afresh and its changes asked for.
            if (std::ranges::any_of(changes,
                                    [this](const Change& change) { return change.increment > _lastHandedOver; })) {
                LOG.warn(fmt::format("A document at {} holds changes after {}", message.increment,
                                     engine::numberToText(_lastHandedOver)));
                _dispatcher.dispatch(UnreadableUpdateMessage{});
                return;
            }
            if (!goesOnBehind(message)) {
                // An answer to a status request, or a repeat, brings nothing new and must not take the place of a
                // document that did.
                if (!_behind || bringsNew(*message.changes)) {
                    _behind = message;
                }
                return;
            }
            goOnBelowDamage(message);
            return;
        }
        // Nothing that the game has been given is as new as the increment held, so that came from a document that
        // was damaged, and would hide every later change. Sequencing goes on from the newest change given.
        LOG.warn(fmt::format("The increment {} was not the server's, going on from {}", _lastIncrement,
                             engine::numberToText(_lastHandedOver)));
        _lastIncrement = engine::toInt32(_lastHandedOver);
    }
    handOver(message, changes);
}

bool GameStatusService::goesOnBehind(const GameStatusChangesMessage& message) const
{
    // A repeat brings only changes that the game has been given, even when repeats come in the server's order. After a
    // change damaged far ahead, the server's next documents bring new ones.
    if (!_behind || std::cmp_greater(_behind->increment, message.increment)) {
        return false;
    }
    return std::ranges::any_of(*message.changes, [this](const Change& change) {
        return change.increment > _behind->increment && isNew(change);
    });
}

bool GameStatusService::isNew(const Change& change) const
{
    return !std::isnan(change.increment) && !wasGiven(change.increment);
}

bool GameStatusService::bringsNew(std::span<const Change> changes) const
{
    return std::ranges::any_of(changes, [this](const Change& change) { return isNew(change); });
}

void GameStatusService::goOnBelowDamage(const GameStatusChangesMessage& message)
{
    // The two documents are the server's, so what the game was given after the first change of theirs that it has
    // not had cannot be: that was damage, and sequencing goes on from the newest change given before it.
    const GameStatusChangesMessage first = *std::exchange(_behind, std::nullopt);
    double firstNew = std::numeric_limits<double>::infinity();
    for (const auto* changes : {&*first.changes, &*message.changes}) {
        for (const Change& change : *changes) {
            if (isNew(change)) {
                firstNew = std::min(firstNew, change.increment);
            }
        }
    }
    const auto damage = std::ranges::lower_bound(_given, firstNew);
    const double from = damage == _given.begin() ? NOTHING_YET : *std::prev(damage);
    LOG.warn(fmt::format("The changes up to {} were not the server's, going on from {}",
                         engine::numberToText(_lastHandedOver), engine::numberToText(from)));
    _given.erase(damage, _given.end());
    _lastHandedOver = from;
    _lastIncrement = engine::toInt32(from);
    const bool handedOver = std::cmp_greater(_lastIncrement, first.increment) || handOver(first, *first.changes);
    if (handedOver) {
        handOver(message, *message.changes);
    }
}

bool GameStatusService::handOver(const GameStatusChangesMessage& message, std::span<const Change> changes)
{
    _behind.reset();

    const auto unprocessed = unprocessedOf(changes);
    if (!unprocessed.empty()) {
        announceTimeout(unprocessed.front());
    }
    // Where the game stands once it has been given a change, should the next one be refused.
    std::int32_t reached = _lastIncrement;
    for (Change change : unprocessed) {
        change.isInitialRendering = message.isInitialStatus;
        change.isIncrementBacked = change.increment <= message.increment;
        if (!wasHandedOverUnbacked(change)) {
            _handingOver = true;
            _refused = false;
            _dispatcher.dispatch(change);
            _handingOver = false;
            if (_refused) {
                // The game found damage in the change and kept nothing of it. The document's item is subscribed
                // afresh and its changes asked for again, and they must not be taken for ones that have been handled.
                _lastIncrement = reached;
                return false;
            }
            if (!change.isIncrementBacked && !std::isnan(change.increment)) {
                if (_unbacked.size() == MAX_UNBACKED) {
                    _unbacked.erase(_unbacked.begin());
                }
                _unbacked.push_back(change);
            }
        }
        noteGiven(change.increment);
        if (change.isIncrementBacked) {
            _lastHandedOver = std::max(_lastHandedOver, change.increment);
            reached = std::max(reached, engine::toInt32(change.increment));
        }
    }
    std::erase_if(_unbacked, [&message](const Change& change) { return change.increment <= message.increment; });
    if (!message.changes->empty()) {
        const Change& first = message.changes->front();
        _dispatcher.dispatch(AllowedActionsMessage{first.allowedActions(), first.iAmPlayer});
    }
    _lastIncrement = engine::toInt32(message.increment);
    return true;
}

void GameStatusService::noteGiven(double increment)
{
    if (std::isnan(increment)) {
        return;
    }
    const auto place = std::ranges::lower_bound(_given, increment);
    if (place == _given.end() || *place != increment) {
        _given.insert(place, increment);
        if (_given.size() > MAX_GIVEN) {
            _given.erase(_given.begin());
        }
    }
}

bool GameStatusService::wasGiven(double increment) const
{
    return std::ranges::binary_search(_given, increment);
}

void GameStatusService::reset()
{
    _lastIncrement = NOTHING_YET;
    _lastHandedOver = NOTHING_YET;
    _given.clear();
    _lastTableId = NOTHING_YET;
    _unbacked.clear();
    _behind.reset();
}

void GameStatusService::noteTable(const engine::OptionalText& tableId)
{
    // An id that is not a number equals nothing, so such a table always starts afresh.
    const double number = tableId ? engine::textToNumber(*tableId) : engine::NOT_A_NUMBER;
    if (number != _lastTableId) {
        reset();
        _lastTableId = number;
    }
}

std::span<const Change> GameStatusService::unprocessedOf(std::span<const Change> changes) const
{
    const auto lastProcessed = std::find_if(
        changes.rbegin(), changes.rend(), [this](const Change& change) { return change.increment <= _lastIncrement; });
    return {lastProcessed.base(), changes.end()};
}

bool GameStatusService::wasHandedOverUnbacked(const Change& change) const
{
    // The same increment with other content is not a repeat: one of the two was damaged, and a later change must not
    // hide behind a damaged one.
    return std::ranges::any_of(_unbacked, [&change](const Change& given) {
        return given.increment == change.increment && given.type == change.type && given.details == change.details;
    });
}

void GameStatusService::announceTimeout(const Change& first) const
{
    if (first.gameTimeout() && first.type != "SeatJoined") {
        _dispatcher.dispatch(
            GameTimeoutMessage{.type = first.gameTimeout()->type,
                               .initialTime = static_cast<double>(first.gameTimeout()->initialTime),
                               .remainingTime = static_cast<double>(first.gameTimeout()->remainingTime)});
    }
}

}
