/*
 * Passes the wish to invite friends on to the FacebookAPI, and turns a listed friend into the
 * ExternalPlayer form that is not tied to one network.
 */
#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/facebook/FacebookAPI.hpp"
#include "infrastructure/social/ExternalPlayer.hpp"

namespace reelhaven {

/// A friend as the social network lists them.
struct FacebookFriend {
    std::string id;
    std::string name;
    std::string pictureURL;
    RegistrationStatusEnum registrationStatus = RegistrationStatusEnum::UNKNOWN;
};

/// The side panel's way to the social network.
class FacebookService final : public engine::Service {
public:
    // The invitation helper uses the same constant for its players and its registration lookup, so
    // the names agree.
    static constexpr const char* FACEBOOK_PROVIDER_NAME = "FACEBOOK";

    explicit FacebookService(FacebookAPI& facebook)
        : _facebook(facebook)
    {
    }

    void openInviteFriendsPopup() { _facebook.openInviteFriendsPopup(); }

    static ExternalPlayer toExternalPlayer(const FacebookFriend& user)
    {
        // The picture and the friend's registrationStatus are not carried over; the status is left
        // at ExternalPlayer's initial value.
        return {.providerName = FACEBOOK_PROVIDER_NAME, .externalId = user.id, .displayName = user.name};
    }

private:
    FacebookAPI& _facebook;
};

}
