#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Clock.hpp"
#include "engine/runtime/extensions/AmazonPurchasing.hpp"
#include "infrastructure/purchasing/IPurchaseHandler.hpp"

#include <map>

namespace reelhaven {

class ConfigurationService;
class ManagedPromiseFactory;
class OrvaneMessageDispatcher;
class OrvaneWebApi;
class StorageService;

/// Buys chips at Amazon's app store. Each receipt is sent to the game server until that accepts it, and only then
/// reported as fulfilled; the store hands the unfulfilled ones over again at every log-in.
class AmazonPurchaseHandler final : public engine::Service, public IPurchaseHandler {
public:
    /// Where the promotion of the latest purchase is stored, so that it outlasts a restart.
    static constexpr const char* PROMOTION_ID = "promotion_id";
    static constexpr std::string_view SUCCESSFUL = "SUCCESSFUL";
    static constexpr std::string_view FULFILLED = "FULFILLED";
    static constexpr std::string_view UNAVAILABLE = "UNAVAILABLE";

    AmazonPurchaseHandler(StorageService& storage, ManagedPromiseFactory& promises, ConfigurationService& configuration,
                          OrvaneWebApi& webApi, OrvaneMessageDispatcher& dispatcher,
                          engine::NativeExtensions& extensions);

    static void wire(engine::Wiring<AmazonPurchaseHandler>& wiring);

    void init(const std::string& billingKey) override;
    /// Starts nothing during a purchase, unless the application has been activated since.
    std::optional<PurchasePromise> makePurchase(const std::string& playerId, const std::string& productId,
                                                const engine::OptionalText& promotionId) override;
    void requestProductDetails(const std::string& productId) override;
    bool isSupported() const { return _store != nullptr; }

    /// Whether the server's answer to a receipt says that it credited the chips. It never fails.
    static bool creditedIn(const engine::Json& answer);

private:
    using Receipt = engine::AmazonPurchasing::Receipt;

    void getPurchaseUpdates();
    void onAppReactivated() { _locked = false; }
    void onProductDataResponse(const std::vector<engine::AmazonPurchasing::ProductData>& products);
    void processResponse(const std::optional<Receipt>& receipt, const std::string& status);
    void processReceipt(const Receipt& receipt);
    void retryLater(const Receipt& receipt);
    void onCredited(const Receipt& receipt);
    /// Unlocks, and gives the pending promise to be settled.
    std::optional<engine::Deferred<engine::Json>> endPurchase();

    StorageService& _storage;
    ManagedPromiseFactory& _promises;
    ConfigurationService& _configuration;
    OrvaneWebApi& _webApi;
    OrvaneMessageDispatcher& _dispatcher;
    engine::AmazonPurchasing* _store;
    bool _locked = false;
    engine::OptionalText _userId;
    std::optional<engine::Deferred<engine::Json>> _promiseToPurchase;
    /// A receipt on its way to being credited: the pause before it is tried again, and the attempt that waits for it.
    struct Crediting {
        engine::Seconds pause;
        engine::Handle retry;
        bool waiting = false;
    };
    std::map<std::string, Crediting> _receiptsBeingCredited;
};

}
