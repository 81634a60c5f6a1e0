#pragma once

#include "native/infrastructure/purchasing/google/PendingStep.hpp"
#include "native/infrastructure/purchasing/google/purchase/PurchaseContext.hpp"

namespace reelhaven {

class GoogleInventoryProcessor;
struct InventoryResult;

/// The step that has the paid purchase credited and consumed. The game server's answer decides the outcome.
class PostPurchaseInventoryProcessor final : public engine::Service {
public:
    PostPurchaseInventoryProcessor(GoogleInventoryProcessor& inventory, ManagedPromiseFactory& promises)
        : _inventory(inventory)
        , _step(promises)
    {
    }

    PurchaseStep processInventoryPostPurchase(const PurchaseContextPtr& context);

    static void handle(PurchaseContext& context, const InventoryResult& result);
    static void handle(PurchaseContext& context, const engine::ErrorPtr& error);

private:
    GoogleInventoryProcessor& _inventory;
    PendingStep<PurchaseContext> _step;
};

}
