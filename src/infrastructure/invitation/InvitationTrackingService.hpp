#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Promise.hpp"

namespace reelhaven {

class ConfigurationService;
class ManagedPromiseFactory;
class OrvanePlainTextWebApi;

/// Tells the server whom the player has invited.
class InvitationTrackingService final : public engine::Service {
public:
    static constexpr const char* FACEBOOK_SOURCE = "facebook";

    InvitationTrackingService(OrvanePlainTextWebApi& webApi, ConfigurationService& configuration,
                              ManagedPromiseFactory& promises)
        : _webApi(webApi)
        , _configuration(configuration)
        , _promises(promises)
    {
    }

    /// Resolves with an empty object.
    engine::Promise<engine::Json> trackInvitations(const std::string& source,
                                                   const std::vector<std::string>& sourceIds);

private:
    OrvanePlainTextWebApi& _webApi;
    ConfigurationService& _configuration;
    ManagedPromiseFactory& _promises;
};

}
