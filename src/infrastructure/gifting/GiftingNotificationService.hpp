#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Promise.hpp"

namespace reelhaven {

class ConfigurationService;
class FacebookAPI;
class ManagedPromiseFactory;
class PlayerProviderLookupService;
struct PlayerProviderInfo;

/// Tells the recipients of gifts through the social network, when the client runs on its canvas.
class GiftingNotificationService final : public engine::Service {
public:
    GiftingNotificationService(PlayerProviderLookupService& providers, FacebookAPI& facebook,
                               ConfigurationService& configuration, ManagedPromiseFactory& promises)
        : _providers(providers)
        , _facebook(facebook)
        , _configuration(configuration)
        , _promises(promises)
    {
    }

    /// Stays pending if there is nobody to tell.
    engine::Promise<> notifyRecipients(const std::vector<std::string>& playerIds);

private:
    std::vector<std::string> reachableAmong(const std::vector<PlayerProviderInfo>& players) const;

    PlayerProviderLookupService& _providers;
    FacebookAPI& _facebook;
    ConfigurationService& _configuration;
    ManagedPromiseFactory& _promises;
};

}
