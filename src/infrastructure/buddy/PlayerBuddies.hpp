#pragma once

#include "infrastructure/player/PlayerDetails.hpp"

#include <map>
#include <unordered_set>

namespace reelhaven {

/// The player's buddies and buddy requests in a fixed order: requests, those at a table, the others. The order and the
/// counts are those of the last recount.
class PlayerBuddies {
public:
    /// A member who is already one takes over everything of the record but the giftable flag, and keeps its place.
    void addBuddy(const PlayerDetails& details);

    /// A friend as the server names them: a member who is already one takes the name and is a friend, and keeps
    /// whatever else is known of them.
    void nameBuddy(const std::string& playerId, const std::string& name);
    void removeBuddy(const std::string& playerId);

    /// Null, with a warning, for a player who is no member.
    PlayerDetails* getBuddy(const std::string& playerId);
    bool isBuddy(const std::string& playerId) const;

    /// Takes over everything but the giftable flag, and recounts. It makes nobody a member.
    void updateBuddy(const PlayerDetails& details);

    std::vector<PlayerDetails> getAllBuddies() const;
    const std::vector<std::string>& buddyIds() const { return _buddyIds; }

    /// Also reverses the requests, and those at a table, among themselves.
    void updateBuddiesCounts();

    int buddyRequestsCount() const { return _requestCount; }
    int onlineBuddiesCount() const { return _onlineCount; }
    int offlineBuddiesCount() const { return _offlineCount; }
    int totalBuddiesCount() const { return static_cast<int>(_buddyIds.size()); }

private:
    std::vector<std::string> _buddyIds;

    /// The members of `_buddyIds`, so that thousands of buddies are each found without a walk over the others.
    std::unordered_set<std::string> _members;
    std::map<std::string, PlayerDetails> _buddies;
    int _requestCount = 0;
    int _onlineCount = 0;
    int _offlineCount = 0;
};

}
