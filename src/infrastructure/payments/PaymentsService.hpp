#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/payments/PaymentMessages.hpp"
#include "infrastructure/purchasing/IPurchaseHandler.hpp"

namespace reelhaven {

class GlobalVars;
class OrvaneMessageDispatcher;
class PlayerService;
class ProductService;
struct PlayerBalanceMessage;

/// The one way to buy chips: it opens the store, hands the chosen package to the platform's purchase handler, and
/// shows and announces what was credited.
class PaymentsService final : public engine::Service {
public:
    PaymentsService(GlobalVars& globalVars, ProductService& products, PlayerService& players,
                    OrvaneMessageDispatcher& dispatcher);

    static void wire(engine::Wiring<PaymentsService>& wiring);

    void init();
    void showChipPackages();
    /// These two do nothing on a platform without an app store.
    void onPackageSelected(const ChipProduct& product);
    void requestProductDetails(const std::string& productId);

private:
    /// Lasts until the next balance, from whatever source.
    struct BalanceWait {
        /// None while the store is only open.
        std::optional<double> chipsPurchased;
    };

    void buyProduct(const BuyChipProductMessage& message) { onPackageSelected(message.chipProduct); }
    void purchaseSuccessful(const ChipProduct& product);
    static void purchaseFailed(const engine::ErrorPtr& error);
    void onPlayerBalanceMessage(const PlayerBalanceMessage& message);
    void announce(const ChipPackagePurchasedMessage& message);

    GlobalVars& _globalVars;
    ProductService& _products;
    PlayerService& _players;
    OrvaneMessageDispatcher& _dispatcher;
    bool _initialised = false;
    std::optional<PurchasePromise> _latestPurchase;
    std::optional<BalanceWait> _balanceWait;
};

}
