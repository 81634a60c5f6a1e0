/*
 * Sells chip packages through Apple's store and credits them on the game server. A purchase moves
 * through processPurchase(): the store is asked for payment, its success event brings the
 * transaction, the app receipt is refreshed if there is none, and the receipt is sent for credit.
 * Only a credit that the server has accepted finishes the transaction with the store. Transactions
 * that could not be credited wait in a list, which is tried again after a log-in, a redelivery, a
 * loading of products or a refreshed receipt.
 */
#include "native/infrastructure/purchasing/ios/IosPurchaseHandler.hpp"

#include "engine/container/Wiring.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/login/LoginMessages.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace reelhaven {

using engine::AppleStore;
using engine::ErrorPtr;
using engine::Json;
using enum PurchaseStateEnum;

namespace {

constexpr OrvaneLogger LOG("IosPurchaseHandler");

constexpr engine::Milliseconds PURCHASE_WATCHDOG{60'000};

}

IosPurchaseHandler::IosPurchaseHandler(ManagedPromiseFactory& promises, ConfigurationService& configuration,
                                       OrvaneWebApi& webApi, engine::NativeExtensions& extensions)
    : _promises(promises)
    , _configuration(configuration)
    , _webApi(webApi)
    , _store(extensions.findSdk<AppleStore>())
{
}

void IosPurchaseHandler::wire(engine::Wiring<IosPurchaseHandler>& wiring)
{
    wiring.on<PlayerLoggedIn>(&IosPurchaseHandler::onPlayerLoggedIn);
}

// Without a store, or with purchases disabled, no listener is connected and no package is loaded.
// The package list then stays empty, so makePurchase() rejects each request before it could touch
// the store.
void IosPurchaseHandler::init(const std::string&)
{
    if (!_store) {
        LOG.info("iOS purchases are NOT SUPPORTED on this platform.");
        return;
    }
    _store->open();
    if (!_store->isPurchasingAvailable()) {
        LOG.debug("Purchasing products is DISABLED on this device.");
        return;
    }
    // The listeners come before the request, or a quick answer would be lost.
    listenToStore();
    _store->loadProductDetails(ALL_PACKAGES);
}

std::optional<PurchasePromise> IosPurchaseHandler::makePurchase(const std::string& playerId,
                                                                const std::string& productId,
                                                                const engine::OptionalText& promotionId)
{
    // Both members must be set before processPurchase(), which reads the purchase and may reject
    // the promise within this call; the caller then gets a promise that is already rejected.
    _activePurchase = {.playerId = playerId, .productId = productId, .promotionId = promotionId};
    _promiseToPurchase = _promises.create<Json>("ios-purchase-handler#make-purchase", PURCHASE_WATCHDOG);

    // Without the package's details, a payment could not be credited.
    if (_packageInventory.contains(productId)) {
        processPurchase(MAKE_PURCHASE);
    } else {
        failPurchase("The store does not offer " + productId);
    }
    return _promiseToPurchase.promise();
}

void IosPurchaseHandler::listenToStore()
{
    using Self = IosPurchaseHandler;
    _store->productDetailsLoaded.connect(lifetime(), std::bind_front(&Self::onProductsLoaded, this));
    _store->productDetailsFailed.connect(lifetime(), onProductDetailsFailed);
    _store->purchaseSucceeded.connect(lifetime(), std::bind_front(&Self::onPurchaseSuccess, this));
    _store->purchaseFailed.connect(lifetime(), std::bind_front(&Self::onPurchaseFailed, this));
    _store->purchaseCancelled.connect(lifetime(), std::bind_front(&Self::onPurchaseUserCancelled, this));
    _store->purchaseDeferred.connect(lifetime(), onPurchaseDeferred);
    _store->appReceiptRefreshed.connect(lifetime(), std::bind_front(&Self::onRefreshReceiptSuccessful, this));
    _store->appReceiptRefreshFailed.connect(lifetime(), std::bind_front(&Self::onGetReceiptFailed, this));
    _store->transactionRedelivered.connect(lifetime(), std::bind_front(&Self::onTransactionRedelivered, this));
}

void IosPurchaseHandler::onProductsLoaded(const std::vector<AppleStore::Product>& products,
                                          const std::vector<std::string>& invalidIds)
{
    for (const AppleStore::Product& product : products) {
        _packageInventory[product.productId] = ChipsPackageForIos::parseStoreKitProduct(product);
    }
    if (!invalidIds.empty()) {
        LOG.error("[ERR]: these products not valid:" + engine::join(invalidIds, ","));
    }
    // Transactions of products that were unknown until now have been waiting for these details.
    creditUnfinishedTransactions();
}

void IosPurchaseHandler::onProductDetailsFailed(const std::string& text)
{
    LOG.error("ERROR loading ios products:" + text);
}

void IosPurchaseHandler::onPurchaseSuccess(const Transaction& transaction)
{
    const auto package = _packageInventory.find(transaction.productId);
    // An event that doesn't fit the active purchase is left alone; its transaction is not finished
    // here, so it stays open with the store.
    if (!_activePurchase || transaction.productId != _activePurchase->productId || package == _packageInventory.end()) {
        return;
    }
    _activePurchase->packageData = package->second;
    _activePurchase->packageData.transactionId = transaction.transactionId;
    _activePurchase->packageData.receipt = transaction.receipt;
    processPurchase(PURCHASE_SUCCESSFUL);
}

void IosPurchaseHandler::onPurchaseFailed(const Transaction& transaction)
{
    if (_activePurchase) {
        LOG.error(fmt::format("Purchase failed. productId={}, transactionId={}, originalTransactionId={}",
                              transaction.productId, transaction.transactionId, transaction.originalTransactionId));
        postStatus(LOG_PURCHASE_FAILED);
        failPurchase("Purchase Failed");
    }
}

void IosPurchaseHandler::onPurchaseUserCancelled(const Transaction&)
{
    if (_activePurchase) {
        postStatus(LOG_PURCHASE_CANCELED);
        failPurchase("Purchase Cancelled by the user");
    }
}

// Settles nothing: the payment still waits for approval, and the store reports the outcome in
// another event.
void IosPurchaseHandler::onPurchaseDeferred(const Transaction& transaction)
{
    LOG.info("Purchase deferred. productId=" + transaction.productId);
}

void IosPurchaseHandler::onRefreshReceiptSuccessful(const std::string& receipt)
{
    if (awaitsReceipt()) {
        completePurchase(receipt);
    }
    // Without this check, a store that still has no receipt would be asked for ever.
    if (_store->appReceipt()) {
        creditUnfinishedTransactions();
    }
}

void IosPurchaseHandler::onGetReceiptFailed(const std::string& text)
{
    LOG.warn("The app receipt could not be refreshed: " + text);
    if (awaitsReceipt()) {
        failPurchase("Getting Purchase Receipt Failed");
    }
}

void IosPurchaseHandler::onTransactionRedelivered(const Transaction& transaction)
{
    keepUnfinished(transaction);
    creditUnfinishedTransactions();
}

void IosPurchaseHandler::keepUnfinished(const Transaction& transaction)
{
    // The same transaction may come back from the store and from a failed credit; one request credits it.
    if (std::ranges::none_of(_unfinishedTransactions, [&](const Transaction& kept) {
            return kept.transactionId == transaction.transactionId;
        })) {
        _unfinishedTransactions.push_back(transaction);
    }
}

void IosPurchaseHandler::onPlayerLoggedIn()
{
    // Counted before crediting, so that the requests sent now carry the number of the new log-in.
    ++_logIns;
    creditUnfinishedTransactions();
}

// For example, a credit sent at log-in 1 that fails after log-in 2 is sent again with the number
// 2. If that fails too, the numbers are equal and the transaction waits, so a server that keeps
// refusing is not asked in a loop.
void IosPurchaseHandler::onCreditFailed(const Transaction& transaction, unsigned logInsAtSending)
{
    keepUnfinished(transaction);
    // A log-in that came while the credit was under way has already credited what was kept then, and the credit may
    // have been refused for the session before it; so it is tried again now, under the session in use.
    if (logInsAtSending != _logIns) {
        creditUnfinishedTransactions();
    }
}

// Enters a state and does its work, which may lead straight into the next state by another call
// from inside this one. Needs an active purchase: value() throws without one.
void IosPurchaseHandler::processPurchase(PurchaseStateEnum state)
{
    ActivePurchaseOnIos& purchase = _activePurchase.value();
    purchase.state = state;
    switch (state) {
    case MAKE_PURCHASE:
        postStatus(LOG_PACKAGE_SELECTED);
        _store->purchaseProduct(purchase.productId, 1);
        break;
    case PURCHASE_SUCCESSFUL:
        postStatus(LOG_PURCHASE_SUCCESSFUL);
        // With a receipt at hand the purchase goes on in this same call. Otherwise it stays in
        // PURCHASE_SUCCESSFUL, which is how awaitsReceipt() recognises it when the refresh is
        // answered.
        if (const engine::OptionalText receipt = _store->appReceipt()) {
            completePurchase(*receipt);
        } else {
            _store->refreshAppReceipt();
        }
        break;
    case PURCHASE_COMPLETED: {
        postStatus(LOG_SENDING_RECEIPT);
        const PurchasePromise credited = credit(purchase.packageData);
        // The store delivers an unfinished transaction again only at the next start. Until then the next log-in
        // credits it, such as the one after the server has refused this credit for want of a session.
        const Transaction transaction{.productId = purchase.packageData.productId,
                                      .transactionId = purchase.packageData.transactionId};
        // The transaction and the log-in count are captured by value, because a new purchase or a
        // log-in may change the members before the answer comes.
        credited.fail(lifetime(), [this, transaction, logIns = _logIns] { onCreditFailed(transaction, logIns); });
        // The caller hears of this first credit alone. If it fails, the promise is rejected, even
        // though a later retry may still credit the chips.
        _promiseToPurchase.follow(lifetime(), credited);
        break;
    }
    default:
        _promiseToPurchase.reject(
            makeError(OrvaneErrorCodes::PURCHASE_CHIP_PRODUCT_REQUEST_FAILED, purchase.errorDescription));
    }
}

void IosPurchaseHandler::completePurchase(const std::string& receipt)
{
    _activePurchase.value().packageData.receipt = receipt;
    processPurchase(PURCHASE_COMPLETED);
}

void IosPurchaseHandler::failPurchase(std::string description)
{
    _activePurchase.value().errorDescription = std::move(description);
    processPurchase(PURCHASE_FAILED);
}

// The state is checked too, because a refresh may have been started for the unfinished
// transactions alone.
bool IosPurchaseHandler::awaitsReceipt() const
{
    return _activePurchase && _activePurchase->state == PURCHASE_SUCCESSFUL;
}

void IosPurchaseHandler::creditUnfinishedTransactions()
{
    // Nothing is sent before the first log-in. Without a store the list is never filled, so this
    // return also keeps _store from being used while it is null.
    if (_logIns == 0 || _unfinishedTransactions.empty()) {
        return;
    }
    const engine::OptionalText receipt = _store->appReceipt();
    if (!receipt) {
        _store->refreshAppReceipt();
        return;
    }
    // The list is emptied before the loop, since the body and failing credits add to it again,
    // which could break a loop over the list itself. What has been sent is also no longer listed,
    // so another call doesn't pick it up while its credit is under way.
    for (const Transaction& transaction : std::exchange(_unfinishedTransactions, {})) {
        const auto known = _packageInventory.find(transaction.productId);
        if (known == _packageInventory.end()) {
            // Price and currency come from the package, so a transaction of an unknown product
            // waits for onProductsLoaded().
            _unfinishedTransactions.push_back(transaction);
            continue;
        }
        ChipsPackageForIos package = known->second;
        package.transactionId = transaction.transactionId;
        package.receipt = *receipt;
        credit(package).fail(lifetime(), [this, transaction, logIns = _logIns](const ErrorPtr& error) {
            LOG.warn("Transaction " + transaction.transactionId + " is still not credited", error);
            onCreditFailed(transaction, logIns);
        });
    }
}

// Sends one paid transaction, for first tries and retries alike. The promise resolves to an empty
// object or is rejected with PURCHASE_CREDIT_CHIPS_FAILED, whatever code the failure had; only its
// message is kept.
PurchasePromise IosPurchaseHandler::credit(const ChipsPackageForIos& package)
{
    const engine::Deferred<Json> credited;
    const auto onAnswer = [this, credited, transactionId = package.transactionId](const Json&) {
        // Has to wait for the server's answer: a finished transaction is not delivered again, so
        // finishing it earlier could lose a payment that was not credited.
        _store->finishTransaction(transactionId);
        credited.resolve(Json::object());
    };
    const auto onFailure = [credited](const ErrorPtr& error) {
        credited.reject(makeError(OrvaneErrorCodes::PURCHASE_CREDIT_CHIPS_FAILED, error->message()));
    };
    _webApi.execute(lifetime(), HttpRequest::POST, OrvaneHttpEndpoints::CREDIT_CHIPS_ENDPOINT_IOS,
                    {{"gameType", _configuration.gameType()},
                     {"currency", package.currency},
                     {"amountCash", package.price},
                     {"productIdentifier", package.productId},
                     {"transactionIdentifier", package.transactionId},
                     {"transactionReceipt", package.receipt}},
                    onAnswer, onFailure);
    return credited.promise();
}

// Needs an active purchase. The field purchaseId carries the player's id, as in PLAYER_ID=7, and a
// failed report is only logged, so it doesn't stop the purchase.
void IosPurchaseHandler::postStatus(std::string_view status)
{
    _webApi.execute(
        lifetime(), HttpRequest::POST, OrvaneHttpEndpoints::fill(OrvaneHttpEndpoints::LOG_FAILURE_ENDPOINT, {"ios"}),
        {{"purchaseId", "PLAYER_ID=" + _activePurchase.value().playerId}, {"message", "STATUS=" + std::string(status)}},
        [](const Json&) { LOG.info("Purchase status logged."); },
        [](const ErrorPtr&) { LOG.info("Purchase status can't be logged."); });
}

}
