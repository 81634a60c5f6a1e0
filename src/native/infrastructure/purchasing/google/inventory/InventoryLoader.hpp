#pragma once

#include "native/infrastructure/purchasing/google/PendingStep.hpp"
#include "native/infrastructure/purchasing/google/inventory/InventoryProcessorContext.hpp"

namespace reelhaven {

class GoogleBillingAdapter;

class InventoryLoaderSuccessHandler final : public engine::Service {
public:
    static void handle(InventoryProcessorContext& context, const std::vector<Purchase>& inventory);
};

class InventoryLoaderFailureHandler final : public engine::Service {
public:
    static void handle(InventoryProcessorContext& context, const engine::ErrorPtr& error);
};

/// The step that asks the store what the player owns: at the start of a run, and again to check that nothing is left.
class InventoryLoader final : public engine::Service {
public:
    InventoryLoader(GoogleBillingAdapter& billing, ManagedPromiseFactory& promises,
                    InventoryLoaderSuccessHandler& onSuccess, InventoryLoaderFailureHandler& onFailure);

    void initialise();
    InventoryStep loadInventory(const InventoryContextPtr& context);
    InventoryStep loadInventoryPostConsume(const InventoryContextPtr& context);

private:
    GoogleBillingAdapter& _billing;
    ManagedPromiseFactory& _promises;
    InventoryLoaderSuccessHandler& _onSuccess;
    InventoryLoaderFailureHandler& _onFailure;
    PendingStep<InventoryProcessorContext> _step{_promises};
};

}
