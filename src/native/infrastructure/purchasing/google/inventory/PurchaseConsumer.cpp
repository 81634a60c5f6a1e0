/*
 * Consumes the purchase being processed and sends the run back for the next one, whether or not
 * that worked. The request goes out through the billing adapter, and one of the two listeners
 * registered in initialise finishes the step with the outcome.
 */
#include "native/infrastructure/purchasing/google/inventory/PurchaseConsumer.hpp"

#include "infrastructure/logging/OrvaneLogger.hpp"
#include "native/infrastructure/purchasing/google/GoogleBillingAdapter.hpp"

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("PurchaseConsumer");

}

void PurchaseConsumerSuccessHandler::handle(InventoryProcessorContext& context, const std::string& itemId)
{
    LOG.debug("Consumed item " + itemId);
    context.hasConsumedPurchase = true;
    context.state = InventoryProcessorStateEnum::PROCESS_NEXT_PURCHASE;
    context.purchaseBeingProcessed.reset();
}

// One failed item does not end the run. hasConsumedPurchase keeps its value: if A was consumed and
// B then fails, it is still true and the inventory is reloaded at the end.
void PurchaseConsumerFailureHandler::handle(InventoryProcessorContext& context, const engine::ErrorPtr& error)
{
    LOG.error("Failed to consume item", error);
    context.state = InventoryProcessorStateEnum::PROCESS_NEXT_PURCHASE;
    context.movePurchaseBeingProcessedToPurchaseStillInInventory();
}

PurchaseConsumer::PurchaseConsumer(GoogleBillingAdapter& billing, ManagedPromiseFactory& promises,
                                   PurchaseConsumerSuccessHandler& onSuccess, PurchaseConsumerFailureHandler& onFailure)
    : _billing(billing)
    , _onSuccess(onSuccess)
    , _onFailure(onFailure)
    , _step(promises)
{
}

void PurchaseConsumer::initialise()
{
    _billing.addConsumeSuccessListener(lifetime(), _step.finishBy(_onSuccess));
    _billing.addConsumeFailureListener(lifetime(), _step.finishBy(_onFailure));
}

InventoryStep PurchaseConsumer::consumePurchaseBeingProcessed(const InventoryContextPtr& context)
{
    InventoryStep consumed = _step.begin("purchase-consumer#consume-purchase-being-processed", context);
    // value() throws if no purchase is being processed, so this step may only follow a successful
    // crediting.
    _billing.consumeItem(context->purchaseBeingProcessed.value().productId);
    return consumed;
}

}
