#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/purchasing/IPurchaseHandler.hpp"
#include "native/infrastructure/purchasing/PurchaseStateEnum.hpp"
#include "native/infrastructure/purchasing/ios/ChipsPackageForIos.hpp"

#include <map>

namespace reelhaven {

class ConfigurationService;
class ManagedPromiseFactory;
class OrvaneWebApi;

struct ActivePurchaseOnIos {
    PurchaseStateEnum state = PurchaseStateEnum::MAKE_PURCHASE;
    std::string playerId;
    std::string productId;
    engine::OptionalText promotionId;
    std::string errorDescription;
    ChipsPackageForIos packageData;
};

/// Buys chips at Apple's store. A transaction is finished only once the game server has credited it; the others are
/// credited when a player logs in, and the store delivers them again at the next start.
class IosPurchaseHandler final : public engine::Service, public IPurchaseHandler {
public:
    static constexpr std::string_view LOG_PACKAGE_SELECTED = "PURCHASE_STATUS_PACKAGE_SELECTED";
    static constexpr std::string_view LOG_PURCHASE_SUCCESSFUL = "PURCHASE_STATUS_PURCHASE_SUCCESSFUL";
    static constexpr std::string_view LOG_PURCHASE_FAILED = "PURCHASE_STATUS_PURCHASE_FAILED";
    static constexpr std::string_view LOG_PURCHASE_CANCELED = "PURCHASE_STATUS_PURCHASE_CANCELED";
    static constexpr std::string_view LOG_SENDING_RECEIPT = "PURCHASE_STATUS_SENDING_RECEIPT";
    static inline const std::vector<std::string> ALL_PACKAGES = ChipsPackageForIos::allProductIds();

    IosPurchaseHandler(ManagedPromiseFactory& promises, ConfigurationService& configuration, OrvaneWebApi& webApi,
                       engine::NativeExtensions& extensions);

    static void wire(engine::Wiring<IosPurchaseHandler>& wiring);

    void init(const std::string& billingKey) override;
    /// Takes the place of a running purchase.
    std::optional<PurchasePromise> makePurchase(const std::string& playerId, const std::string& productId,
                                                const engine::OptionalText& promotionId) override;
    /// There are no special offers on this platform.
    void requestProductDetails(const std::string&) override {}

private:
    using Transaction = engine::AppleStore::Transaction;

    void listenToStore();
    void onProductsLoaded(const std::vector<engine::AppleStore::Product>& products,
                          const std::vector<std::string>& invalidIds);
    static void onProductDetailsFailed(const std::string& text);
    void onPurchaseSuccess(const Transaction& transaction);
    void onPurchaseFailed(const Transaction& transaction);
    void onPurchaseUserCancelled(const Transaction& transaction);
    static void onPurchaseDeferred(const Transaction& transaction);
    void onRefreshReceiptSuccessful(const std::string& receipt);
    void onGetReceiptFailed(const std::string& text);
    void onTransactionRedelivered(const Transaction& transaction);
    /// Keeps a transaction that the server has not credited, to be credited when a player logs in.
    void keepUnfinished(const Transaction& transaction);
    void onCreditFailed(const Transaction& transaction, unsigned logInsAtSending);
    void onPlayerLoggedIn();

    void processPurchase(PurchaseStateEnum state);
    void completePurchase(const std::string& receipt);
    void failPurchase(std::string description);
    bool awaitsReceipt() const;
    void creditUnfinishedTransactions();
    PurchasePromise credit(const ChipsPackageForIos& package);
    void postStatus(std::string_view status);

    ManagedPromiseFactory& _promises;
    ConfigurationService& _configuration;
    OrvaneWebApi& _webApi;
    engine::AppleStore* _store;
    std::map<std::string, ChipsPackageForIos> _packageInventory;
    /// These two stay after the purchase has settled.
    std::optional<ActivePurchaseOnIos> _activePurchase;
    engine::Deferred<engine::Json> _promiseToPurchase;
    std::vector<Transaction> _unfinishedTransactions;
    /// How many players have logged in so far; none means that nothing can be credited yet.
    unsigned _logIns = 0;
};

}
