/*
 * Numbers a table's changes and turns them into text documents for its watchers. Recording and
 * sending are separate: announcements only add lines, and flush later sends each watcher those
 * above its own mark. Recent changes serve flush and resend, while the current game's show steps
 * are kept apart for newcomers. startGame has to come before any status document, since each of
 * these names the first change of the game.
 */
#include "sandbox/server/tables/ChangeFeed.hpp"

#include "engine/core/Loop.hpp"
#include "sandbox/server/players/Player.hpp"
#include "sandbox/server/push/PushServer.hpp"
#include "sandbox/server/tables/Wire.hpp"

#include <cmath>

namespace sandbox {
namespace {

/// Several minutes of a full table.
constexpr std::size_t KEPT_CHANGES = 2000;

std::string lineOf(std::uint32_t increment, const ChangeFeed::Fields& change)
{
    return joined({increment, joined(change, "\t")}, "\t");
}

// A time-out that has already run out counts as 0, not as a negative time.
double wholeMillis(engine::Seconds time)
{
    return std::max(0.0, std::round(engine::Milliseconds(time).count()));
}

}

ChangeFeed::ChangeFeed(PushServer& push, std::string tableId, std::function<bool(const Player&)> isSeated)
    : _push(push)
    , _tableId(std::move(tableId))
    , _isSeated(std::move(isSeated))
{
}

void ChangeFeed::announce(const Fields& change)
{
    record(change, nullptr);
}

void ChangeFeed::announceShowStep(const Fields& change)
{
    // The game keeps a copy, so its steps outlast their removal from _recent.
    _game.push_back(record(change, nullptr));
}

void ChangeFeed::tell(const Player& player, const Fields& change)
{
    if (!player.house) {
        record(change, &player);
    }
}

void ChangeFeed::startGame()
{
    ++_gameNumber;
    // The list is emptied first so that "GameStarted" becomes its front, which marks where the
    // game begins. Increments run on from game to game.
    _game.clear();
    clearTimeout();
    announceShowStep({"GameStarted"});
}

void ChangeFeed::setTimeout(std::string type, engine::Seconds length)
{
    _timeout = {std::move(type), length, engine::now() + length};
}

void ChangeFeed::flush()
{
    for (auto& [id, watcher] : _watchers) {
        // What is pushed to a client between two connections is lost, so it waits for the next one.
        if (watcher.sentUpTo < _increment && _push.isSubscribed({id, _tableId})) {
            // The mark moves on even if all new lines are for other players; then nothing is sent.
            const auto lines = linesAfter(std::exchange(watcher.sentUpTo, _increment), *watcher.player);
            if (!lines.empty()) {
                send(*watcher.player, "GAME_STATUS", document(*watcher.player, lines).dump());
            }
        }
    }
}

void ChangeFeed::sendInitialStatus(const Player& player, const engine::Json& properties, const Fields& players)
{
    std::vector<std::string> lines;
    lines.reserve(_game.size() + 1);
    for (const Change& change : _game) {
        lines.push_back(change.line);
    }
    // A newcomer needs the seats before the show. A client that asks again skips what it has seen, and so needs them
    // after it, under a new number.
    if (_watchers.contains(player.id)) {
        // This number is used up without a record, so neither flush nor resend repeats the line.
        lines.push_back(lineOf(++_increment, players));
    } else {
        // The seats go right behind "GameStarted" and share its number.
        lines.insert(lines.begin() + 1, lineOf(_game.front().increment, players));
    }
    // The pointer is kept, so the player has to outlive the watcher or be removed first.
    _watchers[player.id] = {&player, _increment};
    send(player, "INITIAL_GAME_STATUS", document(player, lines).set("tableProperies", properties).dump());
}

void ChangeFeed::resend(const Player& player, double afterIncrement)
{
    send(player, "GAME_STATUS", document(player, linesAfter(afterIncrement, player)).dump());
}

void ChangeFeed::sendError(const Player& player, std::string_view text)
{
    using engine::Json;
    send(player, "ERROR", Json::object({{"message", Json::object({{"message", text}})}}).dump());
}

void ChangeFeed::removeWatcher(const Player& player)
{
    _watchers.erase(player.id);
}

bool ChangeFeed::watches(const Player& player) const
{
    return _watchers.contains(player.id);
}

const ChangeFeed::Change& ChangeFeed::record(const Fields& change, const Player* addressee)
{
    if (_recent.size() == KEPT_CHANGES) {
        _recent.pop_front();
    }
    ++_increment;
    return _recent.emplace_back(Change{_increment, lineOf(_increment, change), addressee});
}

std::vector<std::string> ChangeFeed::linesAfter(double increment, const Player& player) const
{
    std::vector<std::string> lines;
    // Increments only grow, so the walk from the newest can stop at the first one already seen.
    // After 8, it collects 10 and 9, which are then turned round to 9 and 10.
    for (auto change = _recent.rbegin(); change != _recent.rend() && change->increment > increment; ++change) {
        if (!change->addressee || change->addressee == &player) {
            lines.push_back(change->line);
        }
    }
    return {lines.rbegin(), lines.rend()};
}

engine::Json ChangeFeed::document(const Player& player, const std::vector<std::string>& lines) const
{
    const bool seated = _isSeated(player);
    // Five header lines come before the changes. The fifth is left empty without a time-out, so
    // the changes always start on the sixth.
    Fields all{
        joined({_gameNumber, _game.front().increment}, "\t"),
        player.balance,
        _increment,
        seated ? "Bet\tLeave" : "Join",
        _timeout
            ? joined({_timeout->type, wholeMillis(_timeout->length), wholeMillis(_timeout->end - engine::now())}, "\t")
            : "",
    };
    all.insert(all.end(), lines.begin(), lines.end());
    return engine::Json::object({{"changes", joined(all, "\n")}, {"isAPlayer", seated ? "true" : "false"}});
}

void ChangeFeed::send(const Player& player, const std::string& contentType, std::string_view body)
{
    _push.publish({player.id, _tableId}, contentType, body);
}

}
