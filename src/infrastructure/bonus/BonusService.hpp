#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Promise.hpp"

namespace reelhaven {

class ManagedPromiseFactory;
class OrvaneWebApi;

struct BonusStatus {
    double milliesToNextBonus = 0;

    /// After a collect, the chips that were just collected.
    double chipsAvailable = 0;
};

/// Reads and collects the chips that the player is given again after each countdown.
class BonusService final : public engine::Service {
public:
    BonusService(ManagedPromiseFactory& promises, OrvaneWebApi& webApi)
        : _promises(promises)
        , _webApi(webApi)
    {
    }

    engine::Promise<BonusStatus> loadBonusStatus();
    engine::Promise<BonusStatus> collectBonus();

private:
    engine::Promise<BonusStatus> requestStatus(std::string_view path, int failureCode);

    ManagedPromiseFactory& _promises;
    OrvaneWebApi& _webApi;
};

}
