/*
 * Holds what one inventory run passes from step to step. The loading, crediting and consuming
 * steps change the same shared object and resolve with it, and its state then tells
 * GoogleInventoryProcessor which step follows or that the run is over.
 */
#pragma once

#include "engine/core/Json.hpp"
#include "engine/core/Promise.hpp"
#include "native/infrastructure/purchasing/Purchase.hpp"

namespace reelhaven {

enum class InventoryProcessorStateEnum {
    IDLE,
    LOADING_INVENTORY,
    PROCESS_NEXT_PURCHASE,
    PROCESSING_PURCHASES_COMPLETE,
    FAILED_TO_LOAD_INVENTORY,
    CONSUME_PURCHASE,
    RELOADING_INVENTORY,
    INVENTORY_EMPTY,
    INVENTORY_RELOADED,
    NO_PURCHASES_CONSUMED,
};

std::string_view nameOf(InventoryProcessorStateEnum state);

/// One run through the purchases that the player owns at Google Play.
struct InventoryProcessorContext {
    using State = InventoryProcessorStateEnum;

    State state = State::IDLE;
    engine::ErrorPtr lastError;
    /// Since the last load.
    bool hasConsumedPurchase = false;
    std::optional<Purchase> purchaseBeingProcessed;
    // Empty in the run started at log-in, which is what lets a credited purchase be announced as a
    // recovered one.
    engine::OptionalText productBeingPurchased;
    // Also set when crediting that product fails, with the status NOT_CREDITED. Stays empty if the
    // run never came across the product.
    std::optional<engine::Json> serverResponseForProductBeingPurchased;
    /// Those whose crediting or consumption failed in this run.
    std::vector<Purchase> purchasesStillInInventory;
    std::vector<Purchase> toProcess;

    void withPurchasesToProcess(std::vector<Purchase> inventory) { toProcess = std::move(inventory); }
    bool hasPurchaseToProcess() const { return !toProcess.empty(); }
    void queueNextPurchaseForProcessing();
    void movePurchaseBeingProcessedToPurchaseStillInInventory();
    std::string toString() const;
};

using InventoryContextPtr = std::shared_ptr<InventoryProcessorContext>;
using InventoryStep = engine::Promise<InventoryContextPtr>;

}
