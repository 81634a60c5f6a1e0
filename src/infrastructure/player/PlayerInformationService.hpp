#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Promise.hpp"
#include "infrastructure/player/IPlayerDetails.hpp"

#include <vector>

namespace reelhaven {

class ConfigurationService;
class ManagedPromiseFactory;
class OrvaneWebApi;

/// Looks up the names and levels of players.
class PlayerInformationService final : public engine::Service {
public:
    PlayerInformationService(ManagedPromiseFactory& promises, OrvaneWebApi& webApi, ConfigurationService& configuration)
        : _promises(promises)
        , _webApi(webApi)
        , _configuration(configuration)
    {
    }

    engine::Promise<std::vector<MutablePlayerDetails>>
    loadInformationForPlayers(const std::vector<std::string>& playerIds);

    /// Reads the names and levels of the reply. It never fails.
    static std::vector<MutablePlayerDetails> readPlayers(const engine::Json& reply);

private:
    ManagedPromiseFactory& _promises;
    OrvaneWebApi& _webApi;
    ConfigurationService& _configuration;
};

}
