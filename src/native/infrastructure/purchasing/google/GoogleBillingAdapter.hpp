#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Signal.hpp"
#include "infrastructure/purchasing/ChipProduct.hpp"
#include "native/infrastructure/purchasing/Purchase.hpp"

#include <functional>

namespace engine {

class GooglePlayBilling;
class NativeExtensions;

}

namespace reelhaven {

/// The only class that talks to Google Play's billing. It turns the store's events into the client's own values, and
/// keeps nothing about a purchase. Where billing is not supported, its requests and registrations do nothing.
class GoogleBillingAdapter final : public engine::Service {
public:
    template <typename Value>
    using Listener = std::function<void(const Value&)>;

    explicit GoogleBillingAdapter(engine::NativeExtensions& extensions);

    void initialise(const std::string& billingServiceKey);
    bool isSupported() const { return _billing != nullptr; }

    void loadPlayerInventory(bool withItemDetails = false, const std::vector<std::string>& extraDetailItemIds = {});
    void purchaseItem(const std::string& itemId, const engine::OptionalText& payload = {});
    void consumeItem(const std::string& itemId);
    void requestProductDetails(const std::string& productId);

    void addPurchaseSuccessListener(engine::Lifetime& owner, Listener<Purchase> listener);
    void addPurchaseFailureListener(engine::Lifetime& owner, Listener<engine::ErrorPtr> listener);
    /// There is one at most. It hears of a purchase's outcome just before the two above.
    void addPurchaseStatusListener(engine::Lifetime& owner, Listener<std::string> listener);
    void addProductDetailsListener(engine::Lifetime& owner, Listener<ChipProduct> listener);
    void addLoadInventorySuccessListener(engine::Lifetime& owner, Listener<std::vector<Purchase>> listener);
    void addLoadInventoryFailureListener(engine::Lifetime& owner, Listener<engine::ErrorPtr> listener);
    void addConsumeSuccessListener(engine::Lifetime& owner, Listener<std::string> listener);
    void addConsumeFailureListener(engine::Lifetime& owner, Listener<engine::ErrorPtr> listener);

private:
    template <typename Event, typename Receiver>
    void listen(Event engine::GooglePlayBilling::*event, engine::Lifetime& owner, Receiver receiver);

    engine::GooglePlayBilling* _billing;
    engine::Signal<const std::string&> _purchaseStatus;
};

}
