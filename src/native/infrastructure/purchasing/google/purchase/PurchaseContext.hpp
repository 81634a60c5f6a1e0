/*
 * Holds the data that the purchase steps share. They reach it through a shared pointer, so what
 * one step writes the next one reads: the state names the stage, purchaseId appears once the
 * purchase is registered, and lastError goes with an error state.
 */
#pragma once

#include "engine/core/Json.hpp"
#include "engine/core/Promise.hpp"
#include "native/infrastructure/purchasing/PurchaseStateEnum.hpp"

namespace reelhaven {

/// One purchase at Google Play, on its way through the steps.
struct PurchaseContext {
    PurchaseStateEnum state = PurchaseStateEnum::LOAD_INVENTORY_PRE_PURCHASE;
    std::string playerId;
    std::string productId;
    engine::OptionalText promotionId;
    /// The game server's id of the purchase.
    engine::OptionalText purchaseId;
    engine::ErrorPtr lastError;
    engine::Json orvaneSuccessResponse = nullptr;

    // Sets both together, so that a failed state does not go without its error.
    void fail(PurchaseStateEnum finalState, engine::ErrorPtr error)
    {
        state = finalState;
        lastError = std::move(error);
    }

    /// How the errors of the inventory steps begin.
    std::string failureText() const { return "Player (" + playerId + ") failed to purchase product: " + productId; }

    // Missing values appear as the word null, so the text can be built at any stage.
    std::string toString() const
    {
        return "PurchaseContext{_state=" + std::string(nameOf(state)) + ",_playerId=" + playerId +
               ",_productId=" + productId + ",_promotionId=" + promotionId.value_or("null") +
               ",_purchaseId=" + purchaseId.value_or("null") +
               ",_lastError=" + (lastError ? lastError->toString() : "null") +
               ",_orvaneSuccessResponse=" + orvaneSuccessResponse.dump() + "}";
    }
};

using PurchaseContextPtr = std::shared_ptr<PurchaseContext>;
using PurchaseStep = engine::Promise<PurchaseContextPtr>;

}
