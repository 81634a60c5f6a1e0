/*
 * Turns each request into a step for answer() and emits a response according to the outcome that
 * comes back. An approved purchase is paid and its order's id becomes the receipt's id, by which
 * notifyFulfillment() later closes the order. The callbacks capture their arguments by value, so
 * they do not depend on the caller's strings.
 */
#include "sandbox/device/StandInAmazonStore.hpp"

#include "engine/core/Numbers.hpp"

namespace sandbox {

namespace {

constexpr const char* SUCCESSFUL = "SUCCESSFUL";
constexpr const char* FAILED = "FAILED";

}

void StandInAmazonStore::requestUserData()
{
    answer(Step::UserData, [this](Outcome outcome) {
        // Any other outcome emits nothing, so a listener hears no refusal.
        if (outcome == Outcome::Approve) {
            userDataResponse.emit(account());
        }
    });
}

void StandInAmazonStore::purchase(const std::string& sku)
{
    answer(Step::Purchase, [this, sku](Outcome outcome) {
        if (outcome == Outcome::Approve && priceOf(sku)) {
            purchaseResponse.emit(Receipt{pay(sku).id, sku}, SUCCESSFUL);
        } else {
            purchaseResponse.emit(std::nullopt, FAILED);
        }
    });
}

void StandInAmazonStore::requestPurchaseUpdates(bool)
{
    std::vector<Receipt> receipts;
    // Listed when the request is made, not when it is answered: an order paid in between is
    // missing from the response.
    for (const Order& order : heldOrders()) {
        receipts.push_back({order.id, order.productId});
    }
    answer(Step::Inventory, [this, receipts](Outcome outcome) {
        outcome == Outcome::Approve ? purchaseUpdatesResponse.emit(receipts, SUCCESSFUL)
                                    : purchaseUpdatesResponse.emit({}, FAILED);
    });
}

void StandInAmazonStore::notifyFulfillment(const std::string& receiptId, std::string_view)
{
    answer(Step::Consume, [this, receiptId](Outcome outcome) {
        if (outcome == Outcome::Approve) {
            close(receiptId);
        }
    });
}

void StandInAmazonStore::requestProductData(const std::vector<std::string>& skus)
{
    answer(Step::Details, [this, skus](Outcome outcome) {
        std::vector<ProductData> products;
        for (const std::string& sku : skus) {
            // A product without a price is left out, and a refusal emits an empty list, as this
            // response has no status. A price of 4.5 is shown as "$4.50".
            if (const std::optional<double> price = priceOf(sku); price && outcome == Outcome::Approve) {
                products.push_back({sku, "$" + engine::numberToFixed(*price, 2)});
            }
        }
        productDataResponse.emit(products);
    });
}

}
