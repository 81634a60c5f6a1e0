#pragma once

#include "engine/core/Signal.hpp"
#include "engine/runtime/NativeExtensions.hpp"

namespace engine {

/// Google Play's in-app billing. Each request is answered later, by one of its two events.
class GooglePlayBilling : public Extension {
public:
    static constexpr std::string_view ID = "engine.GooglePlayBilling";

    static constexpr int USER_CANCELLED = 1;
    static constexpr int PURCHASE_IN_PROGRESS = 2;

    /// An item that is paid for. The player owns it until it is consumed.
    struct OwnedItem {
        std::string itemId;
        std::string orderId;
        /// The order as a JSON text, exactly as the store signed it.
        std::string orderData;
        std::string signature;
        std::string purchaseToken;
    };
    struct ItemDetails {
        std::string itemId;
        std::string price;
    };
    struct Failure {
        int errorId = 0;
        std::string itemId;
        std::string text;
    };

    virtual void startBillingService(const std::string& billingKey) = 0;
    virtual void loadPlayerInventory(bool withItemDetails, const std::vector<std::string>& extraDetailItemIds) = 0;
    virtual void purchaseItem(const std::string& itemId, const OptionalText& developerPayload) = 0;
    virtual void consumeItem(const std::string& itemId) = 0;
    virtual void loadItemDetails(const std::vector<std::string>& itemIds) = 0;

    Signal<const std::vector<OwnedItem>&> inventoryLoaded;
    Signal<const Failure&> inventoryLoadFailed;
    /// The first item is the new one.
    Signal<const std::vector<OwnedItem>&> purchaseSucceeded;
    Signal<const Failure&> purchaseFailed;
    Signal<const std::string&> consumeSucceeded;
    Signal<const Failure&> consumeFailed;
    Signal<const std::vector<ItemDetails>&> itemDetailsLoaded;
    Signal<const Failure&> itemDetailsFailed;
};

}
