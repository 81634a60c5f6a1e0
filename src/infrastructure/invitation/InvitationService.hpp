#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Promise.hpp"
#include "infrastructure/invitation/EmailInvitationsResult.hpp"

namespace reelhaven {

class ConfigurationService;
class FacebookAPI;
class InvitationTextService;
class InvitationTrackingService;
class ManagedPromiseFactory;
class OrvaneWebApi;

/// Invites people who do not play yet, by e-mail or on the social network.
class InvitationService final : public engine::Service {
public:
    InvitationService(OrvaneWebApi& webApi, ConfigurationService& configuration, ManagedPromiseFactory& promises,
                      FacebookAPI& facebook, InvitationTextService& texts, InvitationTrackingService& tracking)
        : _webApi(webApi)
        , _configuration(configuration)
        , _promises(promises)
        , _facebook(facebook)
        , _texts(texts)
        , _tracking(tracking)
    {
    }

    /// A rejected address is part of the result, and no failure.
    engine::Promise<EmailInvitationsResult> emailInvitations(const std::vector<std::string>& addresses);
    engine::Promise<> inviteFacebookFriends(const std::vector<std::string>& userIds);

private:
    OrvaneWebApi& _webApi;
    ConfigurationService& _configuration;
    ManagedPromiseFactory& _promises;
    FacebookAPI& _facebook;
    InvitationTextService& _texts;
    InvitationTrackingService& _tracking;
};

}
