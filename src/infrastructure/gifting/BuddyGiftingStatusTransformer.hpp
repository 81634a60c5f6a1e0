#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/social/AsyncArrayTransformer.hpp"

namespace reelhaven {

class BuddyGiftingStatusService;
class ManagedPromiseFactory;

/// Turns buddies into their gifting statuses. It fails if the server leaves one out.
class BuddyGiftingStatusTransformer final : public engine::Service, public AsyncArrayTransformer {
public:
    BuddyGiftingStatusTransformer(BuddyGiftingStatusService& statuses, ManagedPromiseFactory& promises)
        : _statuses(statuses)
        , _promises(promises)
    {
    }

    engine::Promise<Rows> transform(const std::vector<ListedPlayer>& players) override;

private:
    BuddyGiftingStatusService& _statuses;
    ManagedPromiseFactory& _promises;
};

}
