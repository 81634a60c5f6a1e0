#pragma once

#include "engine/runtime/extensions/AmazonPurchasing.hpp"
#include "sandbox/device/StandInStore.hpp"

namespace sandbox {

/// An Amazon app store that holds each receipt until its fulfilment is reported.
class StandInAmazonStore final : public engine::AmazonPurchasing, public StandInStore {
public:
    using StandInStore::StandInStore;

    void requestUserData() override;
    void purchase(const std::string& sku) override;
    void requestPurchaseUpdates(bool reset) override;
    void notifyFulfillment(const std::string& receiptId, std::string_view result) override;
    void requestProductData(const std::vector<std::string>& skus) override;
};

}
