/*
 * Declares the step that gets owned purchases credited, the handlers for its two outcomes, and the
 * message sent for a recovered purchase. The step fills in the context's current purchase, and a
 * handler later reads it from there, since the server's outcome is all that it is given besides
 * the context.
 */
#pragma once

#include "engine/core/Numbers.hpp"
#include "native/infrastructure/purchasing/google/PendingStep.hpp"
#include "native/infrastructure/purchasing/google/inventory/InventoryProcessorContext.hpp"

namespace reelhaven {

class IOrvaneGooglePurchaseProcessor;
class OrvaneMessageDispatcher;

/// A purchase that an earlier attempt left at the store has been credited.
struct HistoricPurchaseCompleteMessage {
    // This, the time and the order id are read from the purchase's payload, whereas the chips come
    // from the server's answer. A missing text becomes empty.
    std::string productId;
    double purchaseTime = 0;
    std::string orderId;
    double chips = 0;

    std::string toString() const
    {
        return "HistoricPurchaseCompleteMessage{_chips=" + engine::numberToText(chips) + "}";
    }
};

// Needs the dispatcher, unlike the failure handler, because a purchase credited in a run without a
// product is announced to the rest of the client.
class PurchaseProcessorSuccessHandler final : public engine::Service {
public:
    explicit PurchaseProcessorSuccessHandler(OrvaneMessageDispatcher& dispatcher)
        : _dispatcher(dispatcher)
    {
    }

    void handle(InventoryProcessorContext& context, const engine::Json& answer) const;

private:
    OrvaneMessageDispatcher& _dispatcher;
};

class PurchaseProcessorFailureHandler final : public engine::Service {
public:
    static void handle(InventoryProcessorContext& context, const engine::ErrorPtr& error);
};

/// The step that has the game server credit the next owned purchase.
class PurchaseProcessor final : public engine::Service {
public:
    PurchaseProcessor(IOrvaneGooglePurchaseProcessor& crediting, ManagedPromiseFactory& promises,
                      PurchaseProcessorSuccessHandler& onSuccess, PurchaseProcessorFailureHandler& onFailure);

    InventoryStep processNextPurchase(const InventoryContextPtr& context);

private:
    IOrvaneGooglePurchaseProcessor& _crediting;
    PurchaseProcessorSuccessHandler& _onSuccess;
    PurchaseProcessorFailureHandler& _onFailure;
    // Holds one context at a time, so a purchase has to be finished before the next is begun.
    PendingStep<InventoryProcessorContext> _step;
};

}
