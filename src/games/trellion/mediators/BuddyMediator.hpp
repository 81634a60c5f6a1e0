#pragma once

#include "games/trellion/mediators/BuddyEvent.hpp"
#include "games/trellion/mediators/BuddyService.hpp"
#include "games/trellion/mediators/SocialMediator.hpp"
#include "infrastructure/social/AskAgain.hpp"

#include <map>

namespace reelhaven {

class OrvaneMessageDispatcher;
struct ClientMessage;
struct PlayerLoggedIn;

/// Answers the views' questions about players from the buddy store, and passes its news on.
class BuddyMediator final : public SocialMediator {
public:
    BuddyMediator(BuddyService& store, OrvaneMessageDispatcher& dispatcher);
    static void wire(engine::Wiring<BuddyMediator>& wiring);

private:
    void onRelationshipStatusChanged(const ClientMessage& message);
    void onPlayerStatusChanged(const ClientMessage& message);
    void onPlayersLoaded();
    void onPlayerLoggedIn(const PlayerLoggedIn& message);

    void answerDetails(engine::Node& asker, const std::string& playerId);
    void answerGiftable(engine::Node& asker, const std::string& playerId);
    void answerRandomPlayers(engine::Node& asker);
    Buddies buddiesWhoAre(bool online) const;
    Buddies readRandomPlayers(const engine::Json& reply) const;

    BuddyService& _store;

    /// The gifting status of the players whose lookup failed is asked again in one lookup, with one pause that grows
    /// while the lookups keep failing, so a list of rows that all failed costs one request and not one for each. The
    /// pause starts at the store's own between two lookups of a player and doubles up to four times that, and a player
    /// asked about within the store's pause, as one whose lookup failed after the retry was set, waits for the next
    /// retry: nobody is asked about more often than a good answer would have them be. A view that asks about a player
    /// who is waiting is answered from the store at once, and again by the retry.
    void askForGiftableAgain();
    AskAgain _giftableAgain{lifetime(), BuddyService::REQUEST_PAUSE, 4 * BuddyService::REQUEST_PAUSE};
    std::map<std::string, std::vector<std::weak_ptr<engine::Node>>> _waitingForGiftable;

    /// The player whose rows wait. Another player's log-in starts the waiting afresh, as it does the store's marks.
    std::string _playerId;
};

}
