#pragma once

#include "games/trellion/mediators/BuddyEvent.hpp"
#include "games/trellion/social/SocialLayer.hpp"

namespace reelhaven {

class BuddyList;

/// The side panel's buddies. Its tab counts the requests.
class BuddyLayer final : public SocialLayer {
public:
    BuddyLayer();

    /// Inviting friends is offered on the social network's canvas, to a player who has logged in there.
    void setLoginType(std::string_view loginType);

    /// Asks for the requests and the buddies again.
    void resetOnTextureLoss();

private:
    void onAddedToStage();
    void onUpdateBuddies(const Buddies& buddies);
    void onRelationshipChanged(const BuddyPtr& buddy);
    void onOnlineStatus(const BuddyPtr& buddy);
    void onAccept(const std::string& playerId);
    void onReject(const std::string& playerId);

    void list(const BuddyPtr& buddy);

    /// A burst of changes is sorted once, a second after the last.
    void sortBuddies();

    std::shared_ptr<BuddyList> _list;
    std::shared_ptr<engine::Button> _inviteButton;
    engine::Handle _pendingSort;
};

}
