/*
 * Asks the purchase service to register a purchase and writes the outcome into the context: the id
 * and MAKE_PURCHASE, or an error state with the cause.
 */
#include "native/infrastructure/purchasing/google/purchase/InitiatePurchaseProcessor.hpp"

#include "infrastructure/OrvaneError.hpp"

namespace reelhaven {

PurchaseStep InitiatePurchaseProcessor::initiatePurchase(const PurchaseContextPtr& context)
{
    // The step is opened before the request goes out, so an answer that comes at once still finds
    // it pending.
    PurchaseStep initiated = _step.begin("initiate-purchase-processor#initiate-purchase", context);
    _purchases.initiatePurchase(context->playerId, context->productId, context->promotionId)
        .then(lifetime(), _step.finishBy(*this), _step.finishBy(*this));
    return initiated;
}

void InitiatePurchaseProcessor::handle(PurchaseContext& context, const IPurchaseService::StartedPurchase& started)
{
    // The payment step sends this id to the store with the order, so it must be known before that
    // step starts.
    context.purchaseId = started.purchaseId;
    context.state = PurchaseStateEnum::MAKE_PURCHASE;
}

void InitiatePurchaseProcessor::handle(PurchaseContext& context, const engine::ErrorPtr& error)
{
    const std::string text =
        "Player (" + context.playerId + ") failed to initiate purchase for product: " + context.productId + ".";
    context.fail(PurchaseStateEnum::ERROR_FAILED_TO_INITIATE_PURCHASE,
                 makeError(OrvaneErrorCodes::GOOGLE_PURCHASE_FAILED_INITIATE_PURCHASE, text, error));
}

}
