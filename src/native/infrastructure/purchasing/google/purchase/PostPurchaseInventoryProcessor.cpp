/*
 * Has the inventory processed for the product just paid for, and translates the game server's
 * answer into the final state of the purchase. A result without a server response leads to one
 * more run, and the result of that run is final. PURCHASE_SUCCESS ends a credited purchase,
 * PURCHASE_NOT_CREDITED a refused or cancelled one, and an error of the inventory run itself has
 * its own state.
 */
#include "native/infrastructure/purchasing/google/purchase/PostPurchaseInventoryProcessor.hpp"

#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "native/infrastructure/purchasing/google/inventory/GoogleInventoryProcessor.hpp"

#include <fmt/core.h>

namespace reelhaven {

using namespace OrvaneErrorCodes;
using engine::Json;
using enum PurchaseStateEnum;

namespace {

constexpr OrvaneLogger LOG("PostPurchaseInventoryProcessor");

}

PurchaseStep PostPurchaseInventoryProcessor::processInventoryPostPurchase(const PurchaseContextPtr& context)
{
    context->state = PROCESSING_INVENTORY;
    PurchaseStep processed = _step.begin("post-purchase-inventory-processor#process-inventory-post-purchase", context);

    // Whether it takes one run or two, the step is ended through this one callback, so it is
    // answered for the same context.
    const auto finish = _step.finishBy(*this);
    const auto onResult = [this, finish, productId = context->productId](const InventoryResult& result) {
        if (result.serverResponse) {
            finish(result);
        } else {
            // The call may have joined a run that loaded the inventory before this purchase was in it.
            _inventory.run(productId).then(lifetime(), finish, finish);
        }
    };
    _inventory.run(context->productId).then(lifetime(), onResult, finish);
    return processed;
}

void PostPurchaseInventoryProcessor::handle(PurchaseContext& context, const InventoryResult& result)
{
    // Even the second run may bring no response. The purchase then counts as not credited: the
    // answer built here has the status NOT_CREDITED and takes the first branch below, just as a
    // refusal by the server does.
    const Json answer =
        result.serverResponse.value_or(Json::object({{"status", "NOT_CREDITED"}, {"productId", context.productId}}));
    const std::string status = answer["status"].text();
    // Kept for every status, refusals included, despite the name.
    context.orvaneSuccessResponse = answer;

    if (status == "NOT_CREDITED") {
        const std::string text =
            fmt::format("There was a problem crediting chips, player ({}), productId ({}), orderId ({})",
                        context.playerId, answer["productId"].text(), answer["orderId"].text());
        context.fail(PURCHASE_NOT_CREDITED, makeError(PURCHASE_CREDIT_CHIPS_FAILED, text));
        // fail() has to come first, as it sets the lastError that is logged here.
        LOG.error("Problem crediting chips for player (" + context.playerId + ")", context.lastError);
    } else if (status == "CANCELLED") {
        const std::string text = fmt::format("Purchase was cancelled. player ({}), productId ({}), errorMessage ({})",
                                             context.playerId, context.productId, answer["errorMessage"].text());
        context.fail(PURCHASE_NOT_CREDITED, makeError(GOOGLE_PURCHASE_CANCELLED, text));
        LOG.error("Not crediting chips for cancelled purchase for player (" + context.playerId + ")",
                  context.lastError);
    } else {
        // Reached with any status other than the two above.
        context.state = PURCHASE_SUCCESS;
    }
}

void PostPurchaseInventoryProcessor::handle(PurchaseContext& context, const engine::ErrorPtr& error)
{
    context.fail(ERROR_FAILED_TO_PROCESS_INVENTORY,
                 makeError(GOOGLE_PURCHASE_FAILED_TO_PROCESS_INVENTORY_POST_PURCHASE,
                           context.failureText() + ". Failed to process inventory.", error));
}

}
