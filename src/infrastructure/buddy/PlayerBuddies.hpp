#pragma once

#include "infrastructure/player/PlayerDetails.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace reelhaven {

/// The player's buddies and buddy requests in a fixed order: requests, those at a table, the others. The order and the
/// counts are those of the last recount.
class PlayerBuddies {
public:
    /// Adds a member; a record of one who is already a member changes nothing.
    void addBuddy(const PlayerDetails& details);

    void removeBuddy(const std::string& playerId);

    /// Null, with a warning, for a player who is no member. The member may be changed through it until the next
    /// recount, which places them by what they are then.
    PlayerDetails* getBuddy(const std::string& playerId);
    bool isBuddy(const std::string& playerId) const;

    /// Takes over everything but the giftable flag, and recounts. It makes nobody a member.
    void updateBuddy(const PlayerDetails& details);

    std::vector<PlayerDetails> getAllBuddies() const;
    const std::vector<std::string>& buddyIds() const;

    /// Also reverses the requests, and those at a table, among themselves. It costs what changed since the last one,
    /// since a presence push recounts once for every player that it names.
    void updateBuddiesCounts();

    int buddyRequestsCount() const { return _requestCount; }
    int onlineBuddiesCount() const { return _onlineCount; }
    int offlineBuddiesCount() const { return _offlineCount; }
    int totalBuddiesCount() const { return static_cast<int>(_places.size()); }

private:
    /// The groups in member order: those of the last recount, then the members added since.
    enum Group : std::uint8_t { REQUESTS, AT_TABLE, ELSEWHERE, ADDED };
    static constexpr std::size_t GROUPS = 4;

    /// The members of one group in order. A recount reverses a group, and puts the members who join it at either end,
    /// so each member holds a rank that orders it within the group, and a reversal turns the ranks round without a
    /// walk.
    struct Block {
        std::map<std::int64_t, std::string> byRank;
        bool reversed = false;
        std::int64_t lowest = 0;
        std::int64_t highest = 0;

        std::int64_t rankAtFront() { return reversed ? ++highest : --lowest; }
        std::int64_t rankAtBack() { return reversed ? --lowest : ++highest; }
        /// Orders the members of the group as they stand.
        std::int64_t position(std::int64_t rank) const { return reversed ? -rank : rank; }
    };

    struct Place {
        Group group;
        std::int64_t rank;
    };

    static Group groupOf(const PlayerDetails& buddy);
    void place(const std::string& playerId, Group group, bool atFront);

    std::array<Block, GROUPS> _blocks;
    std::unordered_map<std::string, Place> _places;

    /// Members whose record may have changed since the last recount, and with it their group.
    std::unordered_set<std::string> _touched;
    std::map<std::string, PlayerDetails> _buddies;

    /// The members in order, made again when asked for after the order changed.
    mutable std::vector<std::string> _order;
    mutable bool _orderKnown = true;

    int _requestCount = 0;
    int _onlineCount = 0;
    int _offlineCount = 0;
};

}
