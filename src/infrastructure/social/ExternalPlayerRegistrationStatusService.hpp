#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Promise.hpp"
#include "infrastructure/social/ExternalPlayer.hpp"

namespace reelhaven {

class ManagedPromiseFactory;
class OrvaneWebApi;

/// Finds out which of a provider's users play the game.
class ExternalPlayerRegistrationStatusService final : public engine::Service {
public:
    using Statuses = std::vector<ExternalPlayerRegistrationStatus>;

    ExternalPlayerRegistrationStatusService(OrvaneWebApi& webApi, ManagedPromiseFactory& promises)
        : _webApi(webApi)
        , _promises(promises)
    {
    }

    /// Gives one status for each id, in the same order.
    engine::Promise<Statuses> lookupStatusesByIds(const std::string& providerName, const std::vector<std::string>& ids);

private:
    OrvaneWebApi& _webApi;
    ManagedPromiseFactory& _promises;
};

}
