/*
 * Declares the step that consumes a purchase and the two handlers that write its outcome into the
 * run's context. The step keeps the context while the store works, and the handlers choose the
 * next state.
 */
#pragma once

#include "native/infrastructure/purchasing/google/PendingStep.hpp"
#include "native/infrastructure/purchasing/google/inventory/InventoryProcessorContext.hpp"

namespace reelhaven {

class GoogleBillingAdapter;

class PurchaseConsumerSuccessHandler final : public engine::Service {
public:
    static void handle(InventoryProcessorContext& context, const std::string& itemId);
};

class PurchaseConsumerFailureHandler final : public engine::Service {
public:
    static void handle(InventoryProcessorContext& context, const engine::ErrorPtr& error);
};

/// The step that takes a credited purchase out of the store's inventory, so that it can be bought again.
class PurchaseConsumer final : public engine::Service {
public:
    PurchaseConsumer(GoogleBillingAdapter& billing, ManagedPromiseFactory& promises,
                     PurchaseConsumerSuccessHandler& onSuccess, PurchaseConsumerFailureHandler& onFailure);

    void initialise();
    InventoryStep consumePurchaseBeingProcessed(const InventoryContextPtr& context);

private:
    GoogleBillingAdapter& _billing;
    // The listeners hold the handlers by reference, so these have to live as long as the listeners
    // do.
    PurchaseConsumerSuccessHandler& _onSuccess;
    PurchaseConsumerFailureHandler& _onFailure;
    PendingStep<InventoryProcessorContext> _step;
};

}
