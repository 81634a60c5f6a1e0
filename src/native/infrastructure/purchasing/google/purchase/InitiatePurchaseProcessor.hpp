/*
 * Declares the step between the clearing of the inventory and the payment; it changes the context
 * through two handlers, one for the answer and one for the error.
 */
#pragma once

#include "native/infrastructure/purchasing/OrvanePurchaseService.hpp"
#include "native/infrastructure/purchasing/google/PendingStep.hpp"
#include "native/infrastructure/purchasing/google/purchase/PurchaseContext.hpp"

namespace reelhaven {

/// The step that registers the purchase with the game server, which gives it an id.
class InitiatePurchaseProcessor final : public engine::Service {
public:
    InitiatePurchaseProcessor(IPurchaseService& purchases, ManagedPromiseFactory& promises)
        : _purchases(purchases)
        , _step(promises)
    {
    }

    PurchaseStep initiatePurchase(const PurchaseContextPtr& context);

    // Both overloads work on the context alone and so can be static; the type of the second
    // argument chooses between success and failure.
    static void handle(PurchaseContext& context, const IPurchaseService::StartedPurchase& started);
    static void handle(PurchaseContext& context, const engine::ErrorPtr& error);

private:
    IPurchaseService& _purchases;
    PendingStep<PurchaseContext> _step;
};

}
