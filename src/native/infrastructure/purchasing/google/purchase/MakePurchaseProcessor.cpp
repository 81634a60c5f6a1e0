/*
 * Opens the store's payment for the registered product and turns the store's answer into a state
 * of the context. The answer doesn't come back from the call that starts the payment but through
 * two listeners, which initialise() connects to the pending step. A failure is also reported to
 * the purchase service.
 */
#include "native/infrastructure/purchasing/google/purchase/MakePurchaseProcessor.hpp"

#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "native/infrastructure/purchasing/OrvanePurchaseService.hpp"
#include "native/infrastructure/purchasing/google/GoogleBillingAdapter.hpp"

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("MakePurchaseProcessor");

}

void MakePurchaseProcessorSuccessHandler::handle(PurchaseContext& context, const Purchase& purchase)
{
    LOG.debug("The store has sold " + purchase.toString());
    // Paid, but not yet credited: the chips follow in the inventory step, which ends in
    // PURCHASE_SUCCESS.
    context.state = PurchaseStateEnum::PURCHASE_SUCCESSFUL;
}

void MakePurchaseProcessorFailureHandler::handle(PurchaseContext& context, const engine::ErrorPtr& error) const
{
    engine::Form fields;
    fields.add("purchaseId", context.purchaseId).add("message", error->message());
    // An error without a code of its own is reported as GENERIC_ERROR; the context keeps the error
    // itself, unchanged.
    _purchases.logFailedPurchase(std::move(fields), codeOf(error).value_or(OrvaneErrorCodes::GENERIC_ERROR));
    context.fail(PurchaseStateEnum::ERROR_GOOGLE_PURCHASE_FAILURE, error);
}

MakePurchaseProcessor::MakePurchaseProcessor(GoogleBillingAdapter& billing, ManagedPromiseFactory& promises,
                                             MakePurchaseProcessorSuccessHandler& onSuccess,
                                             MakePurchaseProcessorFailureHandler& onFailure)
    : _billing(billing)
    , _onSuccess(onSuccess)
    , _onFailure(onFailure)
    , _step(promises)
{
}

// Has to run before the first purchaseProduct(); without the listeners no answer of the store
// would reach the step.
void MakePurchaseProcessor::initialise()
{
    _billing.addPurchaseSuccessListener(lifetime(), _step.finishBy(_onSuccess));
    _billing.addPurchaseFailureListener(lifetime(), _step.finishBy(_onFailure));
}

PurchaseStep MakePurchaseProcessor::purchaseProduct(const PurchaseContextPtr& context)
{
    PurchaseStep answered = _step.begin("make-purchase-processor#purchase-product", context);
    _billing.purchaseItem(context->productId, engine::Json::object({{"purchaseId", context->purchaseId}}).dump());
    return answered;
}

}
