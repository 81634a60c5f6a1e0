#pragma once

#include "games/trellion/mediators/BuddyEvent.hpp"
#include "games/trellion/mediators/SocialMediator.hpp"
#include "infrastructure/social/AskAgain.hpp"

#include <map>

namespace reelhaven {

class BuddyService;
class OrvaneMessageDispatcher;
struct ClientMessage;

/// Answers the views' questions about players from the buddy store, and passes its news on.
class BuddyMediator final : public SocialMediator {
public:
    BuddyMediator(BuddyService& store, OrvaneMessageDispatcher& dispatcher);
    static void wire(engine::Wiring<BuddyMediator>& wiring);

private:
    void onRelationshipStatusChanged(const ClientMessage& message);
    void onPlayerStatusChanged(const ClientMessage& message);
    void onPlayersLoaded();

    void answerDetails(engine::Node& asker, const std::string& playerId);
    void answerGiftable(engine::Node& asker, const std::string& playerId);
    void answerRandomPlayers(engine::Node& asker);
    Buddies buddiesWhoAre(bool online) const;
    Buddies readRandomPlayers(const engine::Json& reply) const;

    BuddyService& _store;

    /// A player's gifting status is asked again for every view that waits for it at once.
    struct GiftableAsks {
        explicit GiftableAsks(engine::Lifetime& owner)
            : again(owner)
        {
        }

        AskAgain again;
        std::vector<std::weak_ptr<engine::Node>> askers;
    };
    std::map<std::string, GiftableAsks> _giftableAgain;
};

}
