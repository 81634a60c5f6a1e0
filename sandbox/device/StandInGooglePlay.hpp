#pragma once

#include "engine/runtime/extensions/GooglePlayBilling.hpp"
#include "sandbox/device/StandInStore.hpp"

namespace sandbox {

/// A Google Play that sells each product once until it is consumed. Its signature is the order's SHA-1.
class StandInGooglePlay final : public engine::GooglePlayBilling, public StandInStore {
public:
    using StandInStore::StandInStore;

    void startBillingService(const std::string& billingKey) override { _billingKey = billingKey; }
    void loadPlayerInventory(bool withItemDetails, const std::vector<std::string>& extraDetailItemIds) override;
    void purchaseItem(const std::string& itemId, const engine::OptionalText& developerPayload) override;
    void consumeItem(const std::string& itemId) override;
    void loadItemDetails(const std::vector<std::string>& itemIds) override;

    const std::string& billingKey() const { return _billingKey; }

private:
    std::optional<Order> heldOrderOf(const std::string& itemId) const;

    std::string _billingKey;
};

}
