#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Promise.hpp"
#include "engine/core/Text.hpp"

namespace reelhaven {

class ConfigurationService;
class ManagedPromiseFactory;
class OrvaneWebApi;

struct PlayerProviderInfo {
    std::string id;

    /// The player's id at the provider.
    engine::OptionalText externalId;
    std::string providerName;
};

/// Finds out with which provider players have their accounts.
class PlayerProviderLookupService final : public engine::Service {
public:
    PlayerProviderLookupService(OrvaneWebApi& webApi, ManagedPromiseFactory& promises,
                                ConfigurationService& configuration)
        : _webApi(webApi)
        , _promises(promises)
        , _configuration(configuration)
    {
    }

    engine::Promise<std::vector<PlayerProviderInfo>>
    identifyProvidersForPlayersWithIds(const std::vector<std::string>& playerIds);

    /// Reads the providers of the reply's players. It never fails.
    static std::vector<PlayerProviderInfo> readProviders(const engine::Json& reply);

private:
    OrvaneWebApi& _webApi;
    ManagedPromiseFactory& _promises;
    ConfigurationService& _configuration;
};

}
