/*
 * Moves purchases between the places where a run's context keeps them, and renders that context as
 * text for logs and errors. A purchase goes from toProcess to purchaseBeingProcessed, and on to
 * purchasesStillInInventory if crediting or consuming it fails.
 */
#include "native/infrastructure/purchasing/google/inventory/InventoryProcessorContext.hpp"

#include <fmt/core.h>

#include <array>

namespace reelhaven {

namespace {

std::string listed(const std::vector<Purchase>& purchases)
{
    std::vector<std::string> texts;
    texts.reserve(purchases.size());
    for (const Purchase& purchase : purchases) {
        texts.push_back(purchase.toString());
    }
    return engine::join(texts, ",");
}

}

std::string_view nameOf(InventoryProcessorStateEnum state)
{
    // Looked up by position, so the texts have to keep the order of the enumerators:
    // CONSUME_PURCHASE has the value 5 and gets the sixth text. A value past the end makes at()
    // throw.
    constexpr std::array NAMES{"IDLE",
                               "LOADING_INVENTORY",
                               "PROCESSING_PURCHASES",
                               "PROCESSING_PURCHASES_COMPLETE",
                               "FAILED_TO_LOAD_INVENTORY",
                               "CONSUME_PURCHASE",
                               "RELOADING_INVENTORY",
                               "INVENTORY_EMPTY",
                               "INVENTORY_RELOADED",
                               "NO_PURCHASES_CONSUMED"};
    return NAMES.at(static_cast<std::size_t>(state));
}

// Takes from the front: with A and B waiting, A becomes the one being processed and B stays. An
// empty list makes at() throw, so hasPurchaseToProcess is checked first.
void InventoryProcessorContext::queueNextPurchaseForProcessing()
{
    purchaseBeingProcessed = toProcess.at(0);
    toProcess.erase(toProcess.begin());
}

// Throws if no purchase is being processed.
void InventoryProcessorContext::movePurchaseBeingProcessedToPurchaseStillInInventory()
{
    purchasesStillInInventory.push_back(purchaseBeingProcessed.value());
    purchaseBeingProcessed.reset();
}

std::string InventoryProcessorContext::toString() const
{
    return fmt::format(
        "InventoryProcessorContext{{_state={},_purchasesStillInInventory={},_lastError={},_hasConsumedPurchase={},_"
        "toProcess={},_purchaseBeingProcessed={},_productBeingPurchased={},_serverResponseForProductBeingPurchased={}}"
        "}",
        nameOf(state), listed(purchasesStillInInventory), lastError ? lastError->toString() : "null",
        hasConsumedPurchase, listed(toProcess), purchaseBeingProcessed ? purchaseBeingProcessed->toString() : "null",
        productBeingPurchased.value_or("null"), serverResponseForProductBeingPurchased.value_or(nullptr).dump());
}

}
