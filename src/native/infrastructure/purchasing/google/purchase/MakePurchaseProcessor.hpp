/*
 * Declares the payment step and the two handlers that write the store's answer into the context;
 * the failure handler needs the purchase service as well, to report the failure.
 */
#pragma once

#include "native/infrastructure/purchasing/google/PendingStep.hpp"
#include "native/infrastructure/purchasing/google/purchase/PurchaseContext.hpp"

namespace reelhaven {

class GoogleBillingAdapter;
class IPurchaseService;
struct Purchase;

class MakePurchaseProcessorSuccessHandler final : public engine::Service {
public:
    static void handle(PurchaseContext& context, const Purchase& purchase);
};

class MakePurchaseProcessorFailureHandler final : public engine::Service {
public:
    explicit MakePurchaseProcessorFailureHandler(IPurchaseService& purchases)
        : _purchases(purchases)
    {
    }

    void handle(PurchaseContext& context, const engine::ErrorPtr& error) const;

private:
    IPurchaseService& _purchases;
};

/// The step in which the player pays, in the store's own dialog.
class MakePurchaseProcessor final : public engine::Service {
public:
    MakePurchaseProcessor(GoogleBillingAdapter& billing, ManagedPromiseFactory& promises,
                          MakePurchaseProcessorSuccessHandler& onSuccess,
                          MakePurchaseProcessorFailureHandler& onFailure);

    // Connects both handlers to the store's listeners once; later payments are answered through
    // them, whichever context is pending then.
    void initialise();
    PurchaseStep purchaseProduct(const PurchaseContextPtr& context);

private:
    GoogleBillingAdapter& _billing;
    // The listeners work through these references, so the handlers must live as long as the
    // listeners do.
    MakePurchaseProcessorSuccessHandler& _onSuccess;
    MakePurchaseProcessorFailureHandler& _onFailure;
    PendingStep<PurchaseContext> _step;
};

}
