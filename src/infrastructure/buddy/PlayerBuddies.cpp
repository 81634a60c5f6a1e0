#include "infrastructure/buddy/PlayerBuddies.hpp"

#include "infrastructure/logging/OrvaneLogger.hpp"

#include <algorithm>
#include <iterator>
#include <ranges>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("PlayerBuddies");

}

void PlayerBuddies::addBuddy(const PlayerDetails& details)
{
    // A record of a member already held changes nothing of it: a relationship push adds the players whom it tells of,
    // and what changes of a member comes with presence.
    if (isBuddy(details.playerId)) {
        return;
    }
    _buddies[details.playerId] = details;
    place(details.playerId, ADDED, false);
}

void PlayerBuddies::removeBuddy(const std::string& playerId)
{
    const auto found = _places.find(playerId);
    if (found == _places.end()) {
        LOG.warn("Can't remove this player as he is not player's buddy! Returning...");
        return;
    }
    _blocks[found->second.group].byRank.erase(found->second.rank);
    _places.erase(found);
    _touched.erase(playerId);
    _buddies.erase(playerId);
    _orderKnown = false;
}

PlayerDetails* PlayerBuddies::getBuddy(const std::string& playerId)
{
    if (!isBuddy(playerId)) {
        LOG.warn("This player is not your buddy!");
        return nullptr;
    }
    _touched.insert(playerId);
    return &_buddies.at(playerId);
}

bool PlayerBuddies::isBuddy(const std::string& playerId) const
{
    return _places.contains(playerId);
}

void PlayerBuddies::updateBuddy(const PlayerDetails& details)
{
    PlayerDetails& stored = _buddies[details.playerId];
    const bool giftable = stored.giftable;
    stored = details.over(stored);
    stored.giftable = giftable;
    if (isBuddy(details.playerId)) {
        _touched.insert(details.playerId);
    }
    updateBuddiesCounts();
}

std::vector<PlayerDetails> PlayerBuddies::getAllBuddies() const
{
    std::vector<PlayerDetails> buddies;
    buddies.reserve(_places.size());
    for (const std::string& id : buddyIds()) {
        buddies.push_back(_buddies.at(id));
    }
    return buddies;
}

const std::vector<std::string>& PlayerBuddies::buddyIds() const
{
    if (!std::exchange(_orderKnown, true)) {
        _order.clear();
        _order.reserve(_places.size());
        for (const Block& block : _blocks) {
            if (block.reversed) {
                std::ranges::copy(block.byRank | std::views::reverse | std::views::values, std::back_inserter(_order));
            } else {
                std::ranges::copy(block.byRank | std::views::values, std::back_inserter(_order));
            }
        }
    }
    return _order;
}

/// The recount walks the members in order and files each into its group, which comes out reversed for the requests
/// and those at a table. A member who stays in its group keeps its place in it, so only those who change groups, and
/// those added since, are walked: a member who joins a group from one before it in the order comes before the group's
/// own members in the walk, and one from a group after it comes after them.
void PlayerBuddies::updateBuddiesCounts()
{
    struct Move {
        Group from;
        std::int64_t position;
        std::string playerId;
        Group to;
    };
    std::vector<Move> moves;
    for (const std::string& id : _touched) {
        const Place& at = _places.at(id);
        const Group to = groupOf(_buddies.at(id));
        if (at.group != ADDED && at.group != to) {
            moves.push_back({at.group, _blocks[at.group].position(at.rank), id, to});
        }
    }
    for (const auto& [rank, id] : _blocks[ADDED].byRank) {
        moves.push_back({ADDED, _blocks[ADDED].position(rank), id, groupOf(_buddies.at(id))});
    }
    std::ranges::sort(moves, {}, [](const Move& move) { return std::pair(move.from, move.position); });
    for (const Move& move : moves) {
        _blocks[move.from].byRank.erase(_places.at(move.playerId).rank);
    }
    for (const Group group : {REQUESTS, AT_TABLE, ELSEWHERE}) {
        for (const Move& move : moves | std::views::reverse) {
            if (move.to == group && move.from < group) {
                place(move.playerId, group, true);
            }
        }
        for (const Move& move : moves) {
            if (move.to == group && move.from > group) {
                place(move.playerId, group, false);
            }
        }
    }
    _blocks[REQUESTS].reversed = !_blocks[REQUESTS].reversed;
    _blocks[AT_TABLE].reversed = !_blocks[AT_TABLE].reversed;
    _touched.clear();
    _orderKnown = false;

    _requestCount = static_cast<int>(_blocks[REQUESTS].byRank.size());
    _onlineCount = static_cast<int>(_blocks[AT_TABLE].byRank.size());
    _offlineCount = static_cast<int>(_blocks[ELSEWHERE].byRank.size());
}

PlayerBuddies::Group PlayerBuddies::groupOf(const PlayerDetails& buddy)
{
    if (buddy.relationshipType == PlayerDetails::INVITATION_RECEIVED) {
        return REQUESTS;
    }
    return buddy.location ? AT_TABLE : ELSEWHERE;
}

void PlayerBuddies::place(const std::string& playerId, Group group, bool atFront)
{
    Block& block = _blocks[group];
    const std::int64_t rank = atFront ? block.rankAtFront() : block.rankAtBack();
    block.byRank.emplace(rank, playerId);
    _places.insert_or_assign(playerId, Place{group, rank});
    _orderKnown = false;
}

}
