#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Promise.hpp"
#include "engine/core/Signal.hpp"
#include "infrastructure/buddy/PlayerBuddies.hpp"
#include "infrastructure/community/Presence.hpp"
#include "infrastructure/social/AskAgain.hpp"
#include "infrastructure/util/PacedFetch.hpp"

#include <set>

namespace reelhaven {

class GiftingService;
class PlayerService;
struct CommunityRelationshipMessage;
struct CommunityStatusMessage;
struct GiftableBuddy;
struct PlayerLoggedIn;
struct PushUpdatesLostMessage;

/// The buddy store of the framework's profile popup. The side panel has its own, BuddyService.
class BuddyRelationshipService final : public engine::Service {
public:
    static constexpr std::string_view BUDDIES_UPDATE = "OrvaneBuddiesChanged";
    static constexpr std::string_view BUDDIES_DETAIL_UPDATE = "BUDDIES_DETAIL_UPDATE";

    BuddyRelationshipService(PlayerService& players, GiftingService& gifting);
    static void wire(engine::Wiring<BuddyRelationshipService>& wiring);

    void acceptFriendInvite(const std::string& playerId, bool accept);
    void requestAddFriend(const std::string& playerId);
    void requestRemoveFriend(const std::string& playerId);
    void removeRejectedFriend(const std::string& playerId);
    void sendGift(const std::vector<std::string>& playerIds);

    /// The members who are giftable and sit at no table.
    engine::Promise<std::vector<PlayerDetails>> generateGiftableBuddiesList();

    /// Those at a table, then the other friends. A limit of -1 is none.
    std::vector<PlayerDetails> getSortedBuddies(int limit = -1) const;

    std::vector<PlayerDetails> getAllBuddies() const { return _playerBuddies.getAllBuddies(); }
    bool isBuddy(const std::string& playerId) const { return _playerBuddies.isBuddy(playerId); }
    const PlayerDetails* getBuddy(const std::string& playerId) { return _playerBuddies.getBuddy(playerId); }
    int getTotalBuddiesCount() const { return _playerBuddies.totalBuddiesCount(); }
    int getBuddyRequestsCount() const { return _playerBuddies.buddyRequestsCount(); }

    /// Carries one of the two event types.
    engine::Signal<std::string_view> events;

private:
    void onLogout();
    void onPlayerLoggedIn(const PlayerLoggedIn& message);
    void handleFriendRelationshipMessage(const CommunityRelationshipMessage& message);
    void handlePlayerStatusMessage(const CommunityStatusMessage& message);
    void onUpdatesLost(const PushUpdatesLostMessage& message);

    /// After lost updates, the answer also puts right who the friends are and where each member is.
    engine::AnyPromise requestNames(bool mendsLostUpdates);
    void onBuddiesNames(const BuddyNames& names, bool mendsLostUpdates);
    void refreshPresence();
    void markGiftable(const std::vector<GiftableBuddy>& statuses);
    std::vector<PlayerDetails> giftableBuddies() const;
    void announceChange();

    PlayerService& _players;
    GiftingService& _gifting;
    PlayerBuddies _playerBuddies;
    bool _updateGiftableList = true;

    /// Updates were lost, and the next fetch of the names is to mend them.
    bool _presenceWanted = false;

    /// The members whom the names answers have told of as friends: since the last whole answer after lost updates,
    /// which tells them all.
    std::set<std::string> _named;
    std::string _ownerId;

    /// Called off when the player changes, so that a late answer does not bring back the other's buddies.
    engine::ChildLifetime _requests{lifetime()};

    /// The members again, after updates of the player's item may have been lost or a names answer was refused, and
    /// then their presence if updates were lost: one fetch waits at a time, and its pause grows while the answers
    /// keep failing.
    PacedFetch _reload;

    /// The presence again, after an answer that failed.
    AskAgain _presenceAgain{_requests};
};

}
