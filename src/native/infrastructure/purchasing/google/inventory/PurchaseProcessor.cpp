/*
 * Takes the purchases of a run one at a time, has each credited, and lets the outcome decide what
 * comes next. A credited purchase goes on to be consumed; one whose crediting failed is set aside
 * and the next one is taken. With A and B in the list, the step is called three times: once for
 * each of them, and once more to find the list empty and end the processing.
 */
#include "native/infrastructure/purchasing/google/inventory/PurchaseProcessor.hpp"

#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "native/infrastructure/purchasing/OrvanePurchaseProcessor.hpp"

namespace reelhaven {

using engine::Json;
using enum InventoryProcessorStateEnum;

namespace {

constexpr OrvaneLogger LOG("PurchaseProcessor");

}

void PurchaseProcessorSuccessHandler::handle(InventoryProcessorContext& context, const Json& answer) const
{
    const Purchase& purchase = context.purchaseBeingProcessed.value();
    // The status matters only to this announcement; each answer that reaches this handler moves
    // the purchase on to CONSUME_PURCHASE.
    if (!context.productBeingPurchased && answer["status"].text() == "SUCCESS") {
        // Order data that cannot be read must not keep a credited purchase from being consumed.
        engine::guarded("announcing a recovered purchase", [&] {
            const Json order = Json::parse(purchase.payload);
            _dispatcher.dispatch(HistoricPurchaseCompleteMessage{.productId = order["productId"].textOr(""),
                                                                 .purchaseTime = order["purchaseTime"].number(),
                                                                 .orderId = order["orderId"].textOr(""),
                                                                 .chips = answer["chips"].number()});
        });
    }
    // False when the run has no product, since an empty optional never equals a text.
    if (context.productBeingPurchased == purchase.productId) {
        context.serverResponseForProductBeingPurchased = answer;
    }
    context.state = CONSUME_PURCHASE;
}

void PurchaseProcessorFailureHandler::handle(InventoryProcessorContext& context, const engine::ErrorPtr& error)
{
    const Purchase& purchase = context.purchaseBeingProcessed.value();
    if (context.productBeingPurchased == purchase.productId) {
        // Gives the buyer's run an answer of its own, so that it still ends with a result for the
        // product. A failure of any other purchase leaves neither an answer nor lastError behind.
        context.serverResponseForProductBeingPurchased = Json::object(
            {{"status", "NOT_CREDITED"}, {"productId", purchase.productId}, {"orderId", purchase.orderId}});
        context.lastError = error;
    }
    context.state = PROCESS_NEXT_PURCHASE;
    // Comes last because it resets purchaseBeingProcessed, the object that the purchase reference
    // above points into.
    context.movePurchaseBeingProcessedToPurchaseStillInInventory();
}

PurchaseProcessor::PurchaseProcessor(IOrvaneGooglePurchaseProcessor& crediting, ManagedPromiseFactory& promises,
                                     PurchaseProcessorSuccessHandler& onSuccess,
                                     PurchaseProcessorFailureHandler& onFailure)
    : _crediting(crediting)
    , _onSuccess(onSuccess)
    , _onFailure(onFailure)
    , _step(promises)
{
}

InventoryStep PurchaseProcessor::processNextPurchase(const InventoryContextPtr& context)
{
    InventoryStep processed = _step.begin("purchase-processor#processNextPurchase", context);
    if (context->hasPurchaseToProcess()) {
        // The purchase leaves the list before it is credited, so a failure cannot bring it round
        // again in this run.
        context->queueNextPurchaseForProcessing();
        _crediting.processPurchase(*context->purchaseBeingProcessed)
            .then(lifetime(), _step.finishBy(_onSuccess), _step.finishBy(_onFailure));
    } else {
        LOG.info("Each item in inventory has had a shot at being processed or inventory was empty");
        // Nothing is asked of the server here, so the step is finished on the spot and the promise
        // returned below is already resolved.
        _step.finish([](InventoryProcessorContext& run) { run.state = PROCESSING_PURCHASES_COMPLETE; });
    }
    return processed;
}

}
