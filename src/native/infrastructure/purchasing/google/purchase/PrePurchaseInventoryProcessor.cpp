/*
 * Runs the inventory once before a purchase and checks what is left in it. If the wanted product
 * is not there, the purchase goes on to INITIATE_PURCHASE; otherwise, or if the run fails, the
 * context ends in an error state.
 */
#include "native/infrastructure/purchasing/google/purchase/PrePurchaseInventoryProcessor.hpp"

#include "infrastructure/OrvaneError.hpp"
#include "native/infrastructure/purchasing/google/inventory/GoogleInventoryProcessor.hpp"

#include <algorithm>

namespace reelhaven {

using namespace OrvaneErrorCodes;
using enum PurchaseStateEnum;

PurchaseStep PrePurchaseInventoryProcessor::processInventoryPriorToPurchase(const PurchaseContextPtr& context)
{
    PurchaseStep processed =
        _step.begin("pre-purchase-inventory-processor#process-inventory-prior-to-purchase", context);
    context->state = PROCESSING_INVENTORY;
    _inventory.run().then(lifetime(), _step.finishBy(*this), _step.finishBy(*this));
    return processed;
}

void PrePurchaseInventoryProcessor::handle(PurchaseContext& context, const InventoryResult& result)
{
    // Only the wanted product blocks the purchase: with A still owned, buying A fails here, while
    // buying B goes on.
    const auto owned = std::ranges::find(result.purchasesStillInInventory, context.productId, &Purchase::productId);
    if (owned == result.purchasesStillInInventory.end()) {
        context.state = INITIATE_PURCHASE;
        return;
    }
    const std::string reason = " since unconsumed product(" + owned->toString() + ") already exists in inventory.";
    context.fail(
        ERROR_PRODUCT_ALREADY_IN_INVENTORY,
        makeError(GOOGLE_PURCHASE_FAILED_TO_CLEAR_INVENTORY_OF_EXISTING_PURCHASE, context.failureText() + reason));
}

// Without a result it is not known what is still owned, so the purchase ends before anything is
// registered or paid.
void PrePurchaseInventoryProcessor::handle(PurchaseContext& context, const engine::ErrorPtr& error)
{
    context.fail(
        ERROR_FAILED_TO_PROCESS_INVENTORY,
        makeError(GOOGLE_PURCHASE_FAILED_TO_PROCESS_INVENTORY_PRIOR_TO_PURCHASE, context.failureText() + ".", error));
}

}
