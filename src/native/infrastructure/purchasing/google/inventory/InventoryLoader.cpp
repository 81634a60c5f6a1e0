/*
 * Asks Google Play what the player owns and records the answer in the run's context as its next
 * state. A request begins the shared step and then calls the billing adapter; the answer comes
 * back through the listeners registered in initialise, which pass it to a handler and so finish
 * the step. The promise resolves after a failed load too, so whoever waits for it has to look at
 * the context's state.
 */
#include "native/infrastructure/purchasing/google/inventory/InventoryLoader.hpp"

#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "native/infrastructure/purchasing/google/GoogleBillingAdapter.hpp"

namespace reelhaven {

using namespace OrvaneErrorCodes;
using enum InventoryProcessorStateEnum;

namespace {

constexpr OrvaneLogger LOG("InventoryLoader");

}

void InventoryLoaderSuccessHandler::handle(InventoryProcessorContext& context, const std::vector<Purchase>& inventory)
{
    LOG.debug("Purchases in inventory: " + std::to_string(inventory.size()));
    for (const Purchase& purchase : inventory) {
        LOG.debug(purchase.toString());
    }
    context.hasConsumedPurchase = false;
    context.withPurchasesToProcess(inventory);

    // The state still tells which load this answers. On the first, two purchases lead to
    // PROCESS_NEXT_PURCHASE and none to INVENTORY_EMPTY. On the reload, purchases that remain are
    // only logged, and the state becomes INVENTORY_RELOADED either way.
    if (context.state == LOADING_INVENTORY) {
        context.state = inventory.empty() ? INVENTORY_EMPTY : PROCESS_NEXT_PURCHASE;
        return;
    }
    if (!inventory.empty()) {
        LOG.error("Unexpected purchases in inventory",
                  makeError(GOOGLE_PURCHASE_UNEXPECTED_ITEMS_IN_INVENTORY,
                            "After processing inventory, items remain. context: " + context.toString()));
    }
    context.state = INVENTORY_RELOADED;
}

void InventoryLoaderFailureHandler::handle(InventoryProcessorContext& context, const engine::ErrorPtr& error)
{
    context.state = FAILED_TO_LOAD_INVENTORY;
    context.lastError = error;
}

InventoryLoader::InventoryLoader(GoogleBillingAdapter& billing, ManagedPromiseFactory& promises,
                                 InventoryLoaderSuccessHandler& onSuccess, InventoryLoaderFailureHandler& onFailure)
    : _billing(billing)
    , _promises(promises)
    , _onSuccess(onSuccess)
    , _onFailure(onFailure)
{
}

void InventoryLoader::initialise()
{
    _billing.addLoadInventorySuccessListener(lifetime(), _step.finishBy(_onSuccess));
    _billing.addLoadInventoryFailureListener(lifetime(), _step.finishBy(_onFailure));
}

InventoryStep InventoryLoader::loadInventory(const InventoryContextPtr& context)
{
    // Begun before the store is asked, since an answer that finds no step begun is dropped.
    InventoryStep loaded = _step.begin("inventory-loader#load-inventory", context);
    if (context->state == LOADING_INVENTORY || context->state == RELOADING_INVENTORY) {
        _billing.loadPlayerInventory();
    } else {
        _step.finishBy(_onFailure)(
            makeError(GOOGLE_PURCHASE_UNEXPECTED_STATE_WHEN_PROCESSING_LOADED_INVENTORY,
                      "Unexpected state when processing loaded inventory, context: " + context->toString()));
    }
    return loaded;
}

InventoryStep InventoryLoader::loadInventoryPostConsume(const InventoryContextPtr& context)
{
    const auto result = _promises.create<InventoryContextPtr>("inventory-loader#load-inventory-post-consume");
    if (context->hasConsumedPurchase) {
        // Has to be set before the call below: loadInventory turns any state but the two loading
        // ones into a failure, and at this point it is still PROCESSING_PURCHASES_COMPLETE.
        context->state = RELOADING_INVENTORY;
        result.follow(lifetime(), loadInventory(context));
    } else {
        context->state = NO_PURCHASES_CONSUMED;
        result.resolve(context);
    }
    return result.promise();
}

}
