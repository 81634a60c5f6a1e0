#include "infrastructure/buddy/PlayerBuddies.hpp"

#include "infrastructure/logging/OrvaneLogger.hpp"

#include <algorithm>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("PlayerBuddies");

}

void PlayerBuddies::addBuddy(const PlayerDetails& details)
{
    if (!isBuddy(details.playerId)) {
        _buddies[details.playerId] = details;
        _buddyIds.push_back(details.playerId);
        _members.insert(details.playerId);
        return;
    }
    // The newer record is the server's later word on the member, so it mends what an earlier, damaged one set.
    PlayerDetails& stored = _buddies.at(details.playerId);
    const bool giftable = stored.giftable;
    stored = details.over(stored);
    stored.giftable = giftable;
}

void PlayerBuddies::nameBuddy(const std::string& playerId, const std::string& name)
{
    if (PlayerDetails* known = isBuddy(playerId) ? &_buddies.at(playerId) : nullptr) {
        known->playerName = name;
        known->relationshipType = PlayerDetails::FRIEND;
        return;
    }
    addBuddy({.playerId = playerId, .playerName = name, .relationshipType = PlayerDetails::FRIEND});
}

void PlayerBuddies::removeBuddy(const std::string& playerId)
{
    if (_members.erase(playerId) == 0) {
        LOG.warn("Can't remove this player as he is not player's buddy! Returning...");
        return;
    }
    std::erase(_buddyIds, playerId);
    _buddies.erase(playerId);
}

PlayerDetails* PlayerBuddies::getBuddy(const std::string& playerId)
{
    if (!isBuddy(playerId)) {
        LOG.warn("This player is not your buddy!");
        return nullptr;
    }
    return &_buddies.at(playerId);
}

bool PlayerBuddies::isBuddy(const std::string& playerId) const
{
    return _members.contains(playerId);
}

void PlayerBuddies::updateBuddy(const PlayerDetails& details)
{
    PlayerDetails& stored = _buddies[details.playerId];
    const bool giftable = stored.giftable;
    stored = details.over(stored);
    stored.giftable = giftable;
    updateBuddiesCounts();
}

std::vector<PlayerDetails> PlayerBuddies::getAllBuddies() const
{
    std::vector<PlayerDetails> buddies;
    buddies.reserve(_buddyIds.size());
    for (const std::string& id : _buddyIds) {
        buddies.push_back(_buddies.at(id));
    }
    return buddies;
}

void PlayerBuddies::updateBuddiesCounts()
{
    std::vector<std::string> requests;
    std::vector<std::string> atTable;
    std::vector<std::string> elsewhere;
    for (const std::string& id : _buddyIds) {
        const PlayerDetails& buddy = _buddies.at(id);
        if (buddy.relationshipType == PlayerDetails::INVITATION_RECEIVED) {
            requests.push_back(id);
        } else {
            (buddy.location ? atTable : elsewhere).push_back(id);
        }
    }
    _requestCount = static_cast<int>(requests.size());
    _onlineCount = static_cast<int>(atTable.size());
    _offlineCount = static_cast<int>(elsewhere.size());

    _buddyIds.assign(requests.rbegin(), requests.rend());
    _buddyIds.insert(_buddyIds.end(), atTable.rbegin(), atTable.rend());
    _buddyIds.insert(_buddyIds.end(), elsewhere.begin(), elsewhere.end());
}

}
