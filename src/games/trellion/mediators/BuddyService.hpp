#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Promise.hpp"
#include "games/trellion/mediators/BuddyEvent.hpp"
#include "infrastructure/community/Presence.hpp"
#include "infrastructure/social/AskAgain.hpp"
#include "infrastructure/util/PacedFetch.hpp"

#include <map>
#include <set>

namespace reelhaven {

class GiftingService;
class OrvaneMessageDispatcher;
class OrvaneWebApi;
class PlayerService;
class SessionService;
struct CommunityRelationshipMessage;
struct CommunityStatusMessage;
struct GiftEvent;
struct PlayerBalanceMessage;
struct PlayerLoggedIn;
struct PushUpdatesLostMessage;

/// The side panel's store of players: one record for each that the current player has met, updated in place.
class BuddyService final : public engine::Service {
public:
    /// States of ClientMessage. The argument of the last two is the BuddyPtr.
    static constexpr std::string_view PLAYERS_LOADED = "players_loaded";
    static constexpr std::string_view PLAYER_STATUS_CHANGED = "player_status_changed";
    static constexpr std::string_view RELATIONSHIP_STATUS_CHANGED = "relationship_status_changed";

    /// The server is asked about a player's details, and about the gifting status, once in this time at most.
    static constexpr engine::Seconds REQUEST_PAUSE{300};

    BuddyService(PlayerService& playerService, GiftingService& gifting, OrvaneMessageDispatcher& dispatcher,
                 OrvaneWebApi& webApi, SessionService& session);
    static void wire(engine::Wiring<BuddyService>& wiring);

    /// Makes an empty record on first use.
    BuddyPtr getPlayerDetails(const std::string& playerId) { return recordOf(playerId); }

    /// Each asks the server about a player once in five minutes, and resolves at once in between.
    engine::Promise<> requestPlayerDetails(const std::string& playerId, bool updateRequired = false);
    engine::Promise<> requestPlayerGiftable(const std::string& playerId);

    /// Asks the server in one lookup about the gifting status of those of these players who were not asked about in
    /// the pause, and resolves at once when that is none of them.
    engine::Promise<> requestPlayersGiftable(const std::vector<std::string>& playerIds);

    /// Whether this player's gifting status was asked about in the pause, so that asking now would send nothing.
    bool giftableAskedLately(const std::string& playerId) const { return _requestedPlayerGiftable.contains(playerId); }

    Buddies getAllBuddies() const { return playersOfType(PlayerDetails::FRIEND); }
    Buddies getRequests() const { return playersOfType(PlayerDetails::INVITATION_RECEIVED); }
    std::size_t requestCount() const { return idsOfType(PlayerDetails::INVITATION_RECEIVED).size(); }

    /// Both change the store without waiting for the server.
    void acceptInvitation(const std::string& playerId);
    void rejectInvitation(const std::string& playerId);

    /// The players' whole answer, once it holds no more players, and no player more tables, than make sense.
    engine::Promise<engine::Json> getRandomOnlinePlayers();

private:
    void onPlayerLoggedIn(const PlayerLoggedIn& message);
    void onPlayerBalanceMessage(const PlayerBalanceMessage& message);
    void onPlayerStatusChanged(const CommunityStatusMessage& message);
    void handleFriendRelationshipMessage(const CommunityRelationshipMessage& message);
    void onGiftSend(const GiftEvent& event);
    void onUpdatesLost(const PushUpdatesLostMessage& message);

    /// Learns who the buddies are and, when asked, where each of them is now.
    engine::Promise<> loadBuddies(bool withPresence);
    void storeNames(const BuddyNames& names, bool mendsLostUpdates);

    std::shared_ptr<PlayerDetails> recordOf(const std::string& playerId);
    Buddies playersOfType(const char* relationshipType) const;
    const std::set<std::string>& idsOfType(const char* relationshipType) const;

    /// Every change of a relationship goes through here, so that the players of a type are found without a walk over
    /// everyone met: each change of thousands of buddies asks how many requests there are.
    void setRelationship(PlayerDetails& player, engine::OptionalText relationshipType);
    void markAsRequested(std::set<std::string>& requested, const std::string& playerId);
    void storeDetails(const engine::Json& reply);
    void refreshPresence();

    PlayerService& _playerService;
    GiftingService& _gifting;
    OrvaneMessageDispatcher& _dispatcher;
    OrvaneWebApi& _webApi;
    SessionService& _session;

    std::string _ownerId;
    std::map<std::string, std::shared_ptr<PlayerDetails>> _players;
    std::map<std::string, std::set<std::string>, std::less<>> _idsByRelationship;
    std::set<std::string> _requestedPlayerDetails;
    std::set<std::string> _requestedPlayerGiftable;

    /// Called off when the player changes, so that a late answer does not bring back the other's buddies.
    engine::ChildLifetime _requests{lifetime()};

    /// The whole list again, after updates of the player's item may have been lost or a names answer was refused, and
    /// then the presence if updates were lost: one fetch waits at a time, and its pause grows while the answers keep
    /// failing.
    PacedFetch _reload;
    bool _presenceWanted = false;

    /// The presence again, after an answer that failed.
    AskAgain _presenceAgain{_requests};
};

}
