#pragma once

#include "engine/core/Signal.hpp"
#include "engine/runtime/NativeExtensions.hpp"

namespace engine {

/// The in-app purchasing of Apple's store. Requests are answered later, by events.
class AppleStore : public Extension {
public:
    static constexpr std::string_view ID = "engine.AppleStore";

    struct Product {
        std::string productId;
        double price = 0;
        /// Such as "en_US@currency=USD".
        std::string localeId;
    };
    struct Transaction {
        std::string productId;
        std::string transactionId;
        std::string originalTransactionId;
        std::string receipt;
    };

    /// Comes before any other call, once in each run of the application.
    virtual void open() = 0;
    /// False where the device forbids purchases.
    virtual bool isPurchasingAvailable() const = 0;
    virtual void loadProductDetails(const std::vector<std::string>& productIds) = 0;
    virtual void purchaseProduct(const std::string& productId, int quantity) = 0;
    /// A paid transaction stays open until this is called.
    virtual void finishTransaction(const std::string& transactionId) = 0;
    /// None if it has to be refreshed first.
    virtual OptionalText appReceipt() const = 0;
    virtual void refreshAppReceipt() = 0;

    /// The valid products, and the ids that the store does not know.
    Signal<const std::vector<Product>&, const std::vector<std::string>&> productDetailsLoaded;
    Signal<const std::string&> productDetailsFailed;
    Signal<const Transaction&> purchaseSucceeded;
    Signal<const Transaction&> purchaseFailed;
    Signal<const Transaction&> purchaseCancelled;
    Signal<const Transaction&> purchaseDeferred;
    /// Comes after `open`, for each transaction that an earlier run left open.
    Signal<const Transaction&> transactionRedelivered;
    Signal<const std::string&> appReceiptRefreshed;
    Signal<const std::string&> appReceiptRefreshFailed;
};

}
