/*
 * Answers billing calls from the ledger of StandInStore, so an item that was bought and not
 * consumed turns up again in a later inventory. Each request goes through answer(), which settles
 * the outcome at once and runs the lambda after a wait, where one success or failure signal is
 * emitted. Purchase and consume consult the ledger inside that lambda, while inventory and details
 * are gathered before the wait.
 */
#include "sandbox/device/StandInGooglePlay.hpp"

#include "engine/core/Crypto.hpp"
#include "engine/core/Numbers.hpp"

namespace sandbox {

using engine::GooglePlayBilling;

namespace {

constexpr int GENERAL_ERROR = 6;

// Everything is derived from the order alone, so an item carries the same token, data and
// signature in a later inventory as when it was bought. The signature covers the exact dumped
// text, so the data must be passed on unchanged to match it.
GooglePlayBilling::OwnedItem toItem(const StandInStore::Order& order)
{
    const std::string token = "token-" + engine::sha1Hex(order.id);
    const std::string data = engine::Json::object({{"orderId", order.id},
                                                   {"productId", order.productId},
                                                   {"purchaseTime", order.time},
                                                   {"developerPayload", order.developerPayload},
                                                   {"purchaseToken", token}})
                                 .dump();
    return {order.productId, order.id, data, engine::sha1Hex(data), token};
}

GooglePlayBilling::Failure refusal(const std::string& itemId = {})
{
    return {GENERAL_ERROR, itemId, "The store refused"};
}

}

void StandInGooglePlay::loadPlayerInventory(bool, const std::vector<std::string>&)
{
    std::vector<OwnedItem> items;
    for (const Order& order : heldOrders()) {
        items.push_back(toItem(order));
    }
    answer(Step::Inventory, [this, items](Outcome outcome) {
        outcome == Outcome::Approve ? inventoryLoaded.emit(items) : inventoryLoadFailed.emit(refusal());
    });
}

void StandInGooglePlay::purchaseItem(const std::string& itemId, const engine::OptionalText& developerPayload)
{
    // The ledger is checked when the answer is due: of two quick purchases of one item, the one
    // answered first pays, and the other finds the order held and is refused. A planned Defer is
    // refused here too.
    answer(Step::Purchase, [this, itemId, developerPayload](Outcome outcome) {
        if (outcome == Outcome::Cancel) {
            purchaseFailed.emit({USER_CANCELLED, itemId, "Cancelled"});
        } else if (outcome != Outcome::Approve || !priceOf(itemId) || heldOrderOf(itemId)) {
            purchaseFailed.emit(refusal(itemId));
        } else {
            purchaseSucceeded.emit({toItem(pay(itemId, developerPayload.value_or("")))});
        }
    });
}

void StandInGooglePlay::consumeItem(const std::string& itemId)
{
    answer(Step::Consume, [this, itemId](Outcome outcome) {
        if (const std::optional<Order> order = heldOrderOf(itemId); order && outcome == Outcome::Approve) {
            // The order leaves the ledger before the signal, so a handler may buy the item again
            // straight away.
            close(order->id);
            consumeSucceeded.emit(itemId);
        } else {
            consumeFailed.emit(refusal(itemId));
        }
    });
}

void StandInGooglePlay::loadItemDetails(const std::vector<std::string>& itemIds)
{
    std::vector<ItemDetails> details;
    // Ids without a price are left out, and the request can still succeed. For "chips_usd5"
    // priceOf gives 4.99, listed as "$4.99".
    for (const std::string& itemId : itemIds) {
        if (const std::optional<double> price = priceOf(itemId)) {
            details.push_back({itemId, "$" + engine::numberToFixed(*price, 2)});
        }
    }
    answer(Step::Details, [this, details](Outcome outcome) {
        outcome == Outcome::Approve ? itemDetailsLoaded.emit(details) : itemDetailsFailed.emit(refusal());
    });
}

std::optional<StandInStore::Order> StandInGooglePlay::heldOrderOf(const std::string& itemId) const
{
    for (const Order& order : heldOrders()) {
        if (order.productId == itemId) {
            return order;
        }
    }
    return std::nullopt;
}

}
