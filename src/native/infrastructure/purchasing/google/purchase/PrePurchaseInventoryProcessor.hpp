#pragma once

#include "native/infrastructure/purchasing/google/PendingStep.hpp"
#include "native/infrastructure/purchasing/google/purchase/PurchaseContext.hpp"

namespace reelhaven {

class GoogleInventoryProcessor;
struct InventoryResult;

/// The step that clears earlier purchases out of the store, which does not sell a product that is still owned.
class PrePurchaseInventoryProcessor final : public engine::Service {
public:
    PrePurchaseInventoryProcessor(GoogleInventoryProcessor& inventory, ManagedPromiseFactory& promises)
        : _inventory(inventory)
        , _step(promises)
    {
    }

    PurchaseStep processInventoryPriorToPurchase(const PurchaseContextPtr& context);

    static void handle(PurchaseContext& context, const InventoryResult& result);
    static void handle(PurchaseContext& context, const engine::ErrorPtr& error);

private:
    GoogleInventoryProcessor& _inventory;
    PendingStep<PurchaseContext> _step;
};

}
