/*
 * Plays the store's side of a transaction: a purchase is paid and reported, stays among the held
 * orders until finishTransaction() closes it, and is delivered again by the next open(). Each
 * request goes through answer(), whose outcome picks the signal to emit.
 */
#include "sandbox/device/StandInAppleStore.hpp"

#include "engine/core/Loop.hpp"

namespace sandbox {

namespace {

engine::AppleStore::Transaction toTransaction(const StandInStore::Order& order)
{
    return {.productId = order.productId, .transactionId = order.id, .receipt = "receipt-" + order.id};
}

}

void StandInAppleStore::open()
{
    // A receipt from before does not outlast opening the store; refreshAppReceipt() has to fetch
    // it anew.
    _appReceipt.reset();
    answer(Step::Inventory, [this, held = heldOrders()](Outcome outcome) {
        for (const Order& order : held) {
            if (outcome == Outcome::Approve) {
                transactionRedelivered.emit(toTransaction(order));
            }
        }
    });
}

void StandInAppleStore::loadProductDetails(const std::vector<std::string>& productIds)
{
    std::vector<Product> products;
    std::vector<std::string> invalidIds;
    for (const std::string& id : productIds) {
        // The price alone decides whether a product is known; ids without one are reported beside
        // the products, not as a failure.
        if (const std::optional<double> price = priceOf(id)) {
            products.push_back({id, *price, localeId});
        } else {
            invalidIds.push_back(id);
        }
    }
    answer(Step::Details, [this, products, invalidIds](Outcome outcome) {
        outcome == Outcome::Approve ? productDetailsLoaded.emit(products, invalidIds)
                                    : productDetailsFailed.emit("The store refused");
    });
}

void StandInAppleStore::purchaseProduct(const std::string& productId, int)
{
    answer(Step::Purchase, [this, productId](Outcome outcome) {
        // Holds copies, because a deferred purchase runs it after this callback has returned. The
        // payment is made inside it, so no order exists while the purchase is deferred.
        const auto approve = [this, productId] { purchaseSucceeded.emit(toTransaction(pay(productId))); };
        switch (outcome) {
        case Outcome::Approve:
            return approve();
        case Outcome::Fail:
            return purchaseFailed.emit({.productId = productId});
        case Outcome::Cancel:
            return purchaseCancelled.emit({.productId = productId});
        case Outcome::Defer:
            // The purchase is reported as deferred now and as succeeded once DEFERRAL has passed.
            engine::after(lifetime(), DEFERRAL, approve);
            return purchaseDeferred.emit({.productId = productId});
        }
    });
}

void StandInAppleStore::finishTransaction(const std::string& transactionId)
{
    answer(Step::Consume, [this, transactionId](Outcome outcome) {
        // With any other outcome the order stays open, without a signal to say so.
        if (outcome == Outcome::Approve) {
            close(transactionId);
        }
    });
}

void StandInAppleStore::refreshAppReceipt()
{
    answer(Step::Receipt, [this](Outcome outcome) {
        if (outcome == Outcome::Approve) {
            _appReceipt = "app-receipt-" + account();
            appReceiptRefreshed.emit(*_appReceipt);
        } else {
            appReceiptRefreshFailed.emit("The store refused");
        }
    });
}

}
