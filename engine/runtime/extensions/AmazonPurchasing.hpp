#pragma once

#include "engine/core/Signal.hpp"
#include "engine/runtime/NativeExtensions.hpp"

namespace engine {

/// The in-app purchasing of Amazon's app store. Requests are answered later, by events.
class AmazonPurchasing : public Extension {
public:
    static constexpr std::string_view ID = "engine.AmazonPurchasing";

    struct Receipt {
        std::string receiptId;
        std::string sku;
    };
    struct ProductData {
        std::string sku;
        std::string price;
    };

    virtual void requestUserData() = 0;
    virtual void purchase(const std::string& sku) = 0;
    /// With `reset`, the answer holds every receipt whose fulfilment has not been reported.
    virtual void requestPurchaseUpdates(bool reset) = 0;
    virtual void notifyFulfillment(const std::string& receiptId, std::string_view result) = 0;
    virtual void requestProductData(const std::vector<std::string>& skus) = 0;

    /// Carries the id of the player's store account.
    Signal<const std::string&> userDataResponse;
    /// These two end in the answer's status.
    Signal<const std::optional<Receipt>&, const std::string&> purchaseResponse;
    Signal<const std::vector<Receipt>&, const std::string&> purchaseUpdatesResponse;
    Signal<const std::vector<ProductData>&> productDataResponse;
};

}
