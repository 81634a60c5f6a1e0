/*
 * Turns one bubbling view request, INVITE_FRIENDS, into a call that opens the invite popup of the
 * Facebook service. The handler is stored by SocialMediator and attached to each view as
 * observation of it starts.
 */
#pragma once

#include "games/trellion/mediators/SocialMediator.hpp"
#include "infrastructure/facebook/FacebookService.hpp"

namespace reelhaven {

struct FacebookEvent {
    static constexpr engine::EventType<> REQUEST_FRIENDS{"request_friends", engine::Bubbles::Yes};
    static constexpr engine::EventType<> INVITE_FRIENDS{"invite_friends", engine::Bubbles::Yes};
    static constexpr engine::EventType<std::vector<FacebookFriend>> UPDATE_FRIENDS{"update_friends",
                                                                                   engine::Bubbles::Yes};
    static constexpr engine::EventType<std::vector<std::string>> INVITATIONS_SENT{"invitations_sent",
                                                                                  engine::Bubbles::Yes};
};

/// Opens the social network's invite dialog for a view.
class FacebookMediator final : public SocialMediator {
public:
    explicit FacebookMediator(FacebookService& facebook)
    {
        // The node that asked is ignored, as no event goes back to it. The service is captured by
        // reference, so it must outlive this mediator's listeners.
        listenFor(FacebookEvent::INVITE_FRIENDS, [&facebook](engine::Node&) { facebook.openInviteFriendsPopup(); });
    }
};

}
