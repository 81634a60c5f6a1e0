#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Promise.hpp"

namespace reelhaven {

class ConfigurationService;
class ManagedPromiseFactory;
class OrvaneWebApi;

struct InvitationText {
    std::string title;
    std::string message;
};

/// Fetches the wording of an invitation on the social network.
class InvitationTextService final : public engine::Service {
public:
    InvitationTextService(OrvaneWebApi& webApi, ConfigurationService& configuration, ManagedPromiseFactory& promises)
        : _webApi(webApi)
        , _configuration(configuration)
        , _promises(promises)
    {
    }

    engine::Promise<InvitationText> fetchInvitationText();

private:
    OrvaneWebApi& _webApi;
    ConfigurationService& _configuration;
    ManagedPromiseFactory& _promises;
};

}
