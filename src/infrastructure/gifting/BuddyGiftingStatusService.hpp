#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Promise.hpp"
#include "infrastructure/gifting/GiftableBuddy.hpp"

namespace reelhaven {

class ManagedPromiseFactory;
class OrvaneWebApi;

/// Asks the server which players may be sent a gift.
class BuddyGiftingStatusService final : public engine::Service {
public:
    BuddyGiftingStatusService(OrvaneWebApi& webApi, ManagedPromiseFactory& promises)
        : _webApi(webApi)
        , _promises(promises)
    {
    }

    /// Gives whatever the server lists, in its order.
    engine::Promise<std::vector<GiftableBuddy>> lookupStatusesByIds(const std::vector<std::string>& playerIds);

    /// Reads the statuses of the reply in its order. It never fails.
    static std::vector<GiftableBuddy> readStatuses(const engine::Json& reply);

private:
    OrvaneWebApi& _webApi;
    ManagedPromiseFactory& _promises;
};

}
