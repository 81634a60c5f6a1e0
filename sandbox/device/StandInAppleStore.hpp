#pragma once

#include "engine/runtime/extensions/AppleStore.hpp"
#include "sandbox/device/StandInStore.hpp"

namespace sandbox {

/// An Apple store that keeps each transaction open until it is finished. The app receipt has to be refreshed once.
class StandInAppleStore final : public engine::AppleStore, public StandInStore {
public:
    using StandInStore::StandInStore;

    void open() override;
    bool isPurchasingAvailable() const override { return purchasingAllowed; }
    void loadProductDetails(const std::vector<std::string>& productIds) override;
    void purchaseProduct(const std::string& productId, int quantity) override;
    void finishTransaction(const std::string& transactionId) override;
    engine::OptionalText appReceipt() const override { return _appReceipt; }
    void refreshAppReceipt() override;

    bool purchasingAllowed = true;
    std::string localeId = "en_US@currency=USD";

private:
    engine::OptionalText _appReceipt;
};

}
