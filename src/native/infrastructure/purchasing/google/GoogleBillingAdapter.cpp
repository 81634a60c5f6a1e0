/*
 * Passes purchasing requests to the Google Play billing extension and turns its events into the
 * program's own purchases, products and errors. The requests return nothing: their outcome comes
 * through the listeners, which therefore have to be added before the request is made. If the
 * extension was not found, requests do nothing and listeners for its events are not connected. The
 * purchase status is a signal of the adapter itself, fed from inside the success and failure
 * receivers, so it stays silent until those listeners have been added.
 */
#include "native/infrastructure/purchasing/google/GoogleBillingAdapter.hpp"

#include "engine/runtime/extensions/GooglePlayBilling.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"

#include <fmt/core.h>

namespace reelhaven {

using namespace OrvaneErrorCodes;
using engine::ErrorPtr;
using engine::Lifetime;
using Billing = engine::GooglePlayBilling;

namespace {

constexpr OrvaneLogger LOG("GoogleBillingAdapter");

// The order data has to go into the payload unchanged, because the signature covers it and the
// server is sent both.
Purchase toPurchase(const Billing::OwnedItem& item)
{
    return {.productId = item.itemId,
            .orderId = item.orderId,
            .payload = item.orderData,
            .signature = item.signature,
            .purchaseToken = item.purchaseToken};
}

// Cancelling gets a code of its own, which logFailedPurchase compares against to mark the report
// as cancelled by the user. Failures without a case of their own share one code, so their message
// keeps the store's number and text to tell them apart.
ErrorPtr toPurchaseError(const Billing::Failure& failure)
{
    switch (failure.errorId) {
    case Billing::USER_CANCELLED:
        return makeError(PURCHASE_CANCELLED_BY_USER, "User cancelled purchase (productId=" + failure.itemId + ")");
    case Billing::PURCHASE_IN_PROGRESS:
        return makeError(PURCHASE_GOOGLE_PURCHASE_IN_PROGRESS,
                         "Purchase in progress (productId=" + failure.itemId + ")");
    default:
        return makeError(PURCHASE_GOOGLE_PURCHASE_FAILED,
                         fmt::format("Purchase for (productId={}) failed with code {}({})", failure.itemId,
                                     failure.errorId, failure.text));
    }
}

}

GoogleBillingAdapter::GoogleBillingAdapter(engine::NativeExtensions& extensions)
    : _billing(extensions.findSdk<Billing>())
{
}

void GoogleBillingAdapter::initialise(const std::string& billingServiceKey)
{
    LOG.warn(_billing ? "In-app purchases supported." : "In-app purchases is not supported.");
    if (_billing) {
        _billing->startBillingService(billingServiceKey);
    }
}

// The result arrives at the listeners for loading the inventory, as either the list of purchases
// or an error.
void GoogleBillingAdapter::loadPlayerInventory(bool withItemDetails, const std::vector<std::string>& extraDetailItemIds)
{
    if (_billing) {
        _billing->loadPlayerInventory(withItemDetails, extraDetailItemIds);
    }
}

void GoogleBillingAdapter::purchaseItem(const std::string& itemId, const engine::OptionalText& payload)
{
    if (_billing) {
        _billing->purchaseItem(itemId, payload);
    }
}

void GoogleBillingAdapter::consumeItem(const std::string& itemId)
{
    if (_billing) {
        _billing->consumeItem(itemId);
    }
}

// The details come back through addProductDetailsListener, as they do for a request for several
// items.
void GoogleBillingAdapter::requestProductDetails(const std::string& productId)
{
    if (_billing) {
        _billing->loadItemDetails({productId});
    }
}

// Takes the event as a pointer to a member, so that the check for a missing extension stands in
// one place and the member is reached only after it. Without the extension the receiver is dropped
// and is never called. The callers in this file pass events and lambdas of different types, which
// the template deduces.
template <typename Event, typename Receiver>
void GoogleBillingAdapter::listen(Event Billing::*event, Lifetime& owner, Receiver receiver)
{
    if (_billing) {
        (_billing->*event).connect(owner, std::move(receiver));
    }
}

void GoogleBillingAdapter::addPurchaseSuccessListener(Lifetime& owner, Listener<Purchase> listener)
{
    listen(&Billing::purchaseSucceeded, owner,
           [this, listener = std::move(listener)](const std::vector<Billing::OwnedItem>& items) {
               // The status goes out before the listener runs, so whoever shows it hears of the
               // success before the purchase is processed further. The receiver uses this adapter
               // for it, which must therefore live as long as the connection.
               _purchaseStatus.emit("STATUS_SUCCESS: Purchase successful.");
               // An event without items still reaches the listener, as a purchase whose texts are
               // all empty, so a listener has to be ready for an empty order id.
               listener(items.empty() ? Purchase() : toPurchase(items.front()));
           });
}

void GoogleBillingAdapter::addPurchaseFailureListener(Lifetime& owner, Listener<ErrorPtr> listener)
{
    listen(&Billing::purchaseFailed, owner, [this, listener = std::move(listener)](const Billing::Failure& failure) {
        // Emitted once for each failure listener that was added: with two of them, one failed
        // purchase gives two status texts.
        _purchaseStatus.emit(
            fmt::format("PURCHASE_STATUS: Purchase failed. errorID={}, event={}", failure.errorId, failure.text));
        listener(toPurchaseError(failure));
    });
}

void GoogleBillingAdapter::addPurchaseStatusListener(Lifetime& owner, Listener<std::string> listener)
{
    // Unlike the other listeners, which add up, a new status listener replaces the earlier one.
    // Connecting first and clearing afterwards would remove the new one too.
    _purchaseStatus.disconnectAll();
    _purchaseStatus.connect(owner, std::move(listener));
}

void GoogleBillingAdapter::addProductDetailsListener(Lifetime& owner, Listener<ChipProduct> listener)
{
    listen(&Billing::itemDetailsLoaded, owner,
           [listener = std::move(listener)](const std::vector<Billing::ItemDetails>& items) {
               // The listener is called once for each item: three items give three calls, and an
               // empty list gives none.
               for (const Billing::ItemDetails& item : items) {
                   listener(ChipProduct::fromStoreDetails(item.itemId, item.price));
               }
           });
    // A failure to load details goes to the log alone; the listener is not told, so its caller
    // must not count on an answer.
    listen(&Billing::itemDetailsFailed, owner,
           [](const Billing::Failure& failure) { LOG.debug("Item details failed to load: " + failure.text); });
}

void GoogleBillingAdapter::addLoadInventorySuccessListener(Lifetime& owner, Listener<std::vector<Purchase>> listener)
{
    // The whole inventory is handed over in one call, also when it is empty, so a listener can
    // tell that nothing is owned from a load that failed.
    listen(&Billing::inventoryLoaded, owner,
           [listener = std::move(listener)](const std::vector<Billing::OwnedItem>& items) {
               std::vector<Purchase> purchases;
               purchases.reserve(items.size());
               for (const Billing::OwnedItem& item : items) {
                   purchases.push_back(toPurchase(item));
               }
               listener(purchases);
           });
}

void GoogleBillingAdapter::addLoadInventoryFailureListener(Lifetime& owner, Listener<ErrorPtr> listener)
{
    listen(&Billing::inventoryLoadFailed, owner, [listener = std::move(listener)](const Billing::Failure& failure) {
        const ErrorPtr error =
            makeError(PURCHASE_GOOGLE_INVENTORY_LOADING_FAILED,
                      fmt::format("Failed to load inventory with code {} ({})", failure.errorId, failure.text));
        LOG.error("Inventory load failed.", error);
        listener(error);
    });
}

void GoogleBillingAdapter::addConsumeSuccessListener(Lifetime& owner, Listener<std::string> listener)
{
    // The event's argument suits the listener as it is, so no lambda converts it.
    listen(&Billing::consumeSucceeded, owner, std::move(listener));
}

void GoogleBillingAdapter::addConsumeFailureListener(Lifetime& owner, Listener<ErrorPtr> listener)
{
    // The error is logged here as well as handed on, so a listener need not log it again. Its
    // message names the store's code and text, but not the item.
    listen(&Billing::consumeFailed, owner, [listener = std::move(listener)](const Billing::Failure& failure) {
        const ErrorPtr error =
            makeError(PURCHASE_GOOGLE_ITEM_CONSUME_FAILED,
                      fmt::format("Failed to consume item with {}({})", failure.errorId, failure.text));
        LOG.error("Item consume failed.", error);
        listener(error);
    });
}

}
