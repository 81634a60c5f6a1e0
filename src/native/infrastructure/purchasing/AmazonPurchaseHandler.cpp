#include "native/infrastructure/purchasing/AmazonPurchaseHandler.hpp"

#include "engine/container/Wiring.hpp"
#include "engine/core/Loop.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/events/ApplicationStatusMessage.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/login/LoginMessages.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"
#include "infrastructure/payments/PaymentMessages.hpp"
#include "infrastructure/storage/StorageService.hpp"

#include <algorithm>
#include <utility>

namespace reelhaven {

using engine::AmazonPurchasing;
using engine::Json;

namespace {

/// A receipt that the server does not credit is tried again after this pause, and after twice as long each time it
/// fails again, up to the longest: the purchase is never given up, but a server that keeps refusing it, or a list of
/// receipts that it refuses, costs a few requests a minute rather than twelve for each receipt. A receipt has one such
/// loop however often the store hands it over: a loop for each log-in would add a request per pause for every log-in
/// that the receipt outlasts.
constexpr engine::Seconds FIRST_RETRY_PAUSE{5};
constexpr engine::Seconds LONGEST_RETRY_PAUSE{300};

}

AmazonPurchaseHandler::AmazonPurchaseHandler(StorageService& storage, ManagedPromiseFactory& promises,
                                             ConfigurationService& configuration, OrvaneWebApi& webApi,
                                             OrvaneMessageDispatcher& dispatcher, engine::NativeExtensions& extensions)
    : _storage(storage)
    , _promises(promises)
    , _configuration(configuration)
    , _webApi(webApi)
    , _dispatcher(dispatcher)
    , _store(extensions.findSdk<AmazonPurchasing>())
{
}

void AmazonPurchaseHandler::wire(engine::Wiring<AmazonPurchaseHandler>& wiring)
{
    wiring.on<PlayerLoggedIn>(&AmazonPurchaseHandler::getPurchaseUpdates);
    wiring.on<ApplicationStatusMessage>(ApplicationStatusMessage::ACTIVATE, &AmazonPurchaseHandler::onAppReactivated);
}

void AmazonPurchaseHandler::init(const std::string&)
{
    if (!isSupported()) {
        return;
    }
    _store->userDataResponse.connect(lifetime(), [this](const std::string& userId) { _userId = userId; });
    _store->purchaseResponse.connect(lifetime(), std::bind_front(&AmazonPurchaseHandler::processResponse, this));
    _store->purchaseUpdatesResponse.connect(lifetime(),
                                            [this](const std::vector<Receipt>& receipts, const std::string& status) {
                                                for (const Receipt& receipt : receipts) {
                                                    processResponse(receipt, status);
                                                }
                                            });
    _store->productDataResponse.connect(lifetime(),
                                        std::bind_front(&AmazonPurchaseHandler::onProductDataResponse, this));
    _store->requestUserData();
}

std::optional<PurchasePromise> AmazonPurchaseHandler::makePurchase(const std::string&, const std::string& productId,
                                                                   const engine::OptionalText& promotionId)
{
    if (!isSupported() || _locked) {
        return std::nullopt;
    }
    _locked = true;
    _promiseToPurchase = _promises.create<Json>("amazon-purchase-handler#make-purchase");
    _storage.store(PROMOTION_ID, promotionId);
    _store->purchase(productId);
    return _promiseToPurchase->promise();
}

void AmazonPurchaseHandler::requestProductDetails(const std::string& productId)
{
    if (isSupported()) {
        _store->requestProductData({productId});
    }
}

void AmazonPurchaseHandler::getPurchaseUpdates()
{
    if (isSupported()) {
        _store->requestPurchaseUpdates(true);
    }
}

void AmazonPurchaseHandler::onProductDataResponse(const std::vector<AmazonPurchasing::ProductData>& products)
{
    for (const AmazonPurchasing::ProductData& product : products) {
        _dispatcher.dispatch(ProductDetailsMessage{ChipProduct::fromStoreDetails(product.sku, product.price)});
    }
}

void AmazonPurchaseHandler::processResponse(const std::optional<Receipt>& receipt, const std::string& status)
{
    if (status == SUCCESSFUL && receipt) {
        const auto [entry, isNew] = _receiptsBeingCredited.try_emplace(receipt->receiptId, FIRST_RETRY_PAUSE);
        Crediting& crediting = entry->second;
        if (isNew || crediting.waiting) {
            // A receipt handed over again is tried at once, as a new one is. The attempt that waited gives way to it,
            // and the pause goes on growing from where it stood. One on its way to the server is left to its answer.
            crediting.retry.cancel();
            crediting.waiting = false;
            processReceipt(*receipt);
        }
        return;
    }
    if (receipt) {
        _store->notifyFulfillment(receipt->receiptId, UNAVAILABLE);
    }
    if (const auto pending = endPurchase()) {
        pending->reject(makeError(OrvaneErrorCodes::PURCHASE_AMAZON_FAILED, ""));
    }
}

void AmazonPurchaseHandler::processReceipt(const Receipt& receipt)
{
    if (!_userId) {
        retryLater(receipt);
        return;
    }
    engine::Form fields{{"productId", receipt.sku},
                        {"receiptId", receipt.receiptId},
                        {"userId", *_userId},
                        {"gameType", _configuration.gameType()}};
    fields.add("promotionId", _storage.retrieve(PROMOTION_ID));

    const auto credited = _promises.create<bool>("orvane-purchase-service#credit-purchase");
    credited.promise().then(lifetime(),
                            [this, receipt](bool accepted) { accepted ? onCredited(receipt) : retryLater(receipt); });
    const std::string path = OrvaneHttpEndpoints::fill(OrvaneHttpEndpoints::CREDIT_CHIPS_ENDPOINT_AMAZON,
                                                       {engine::toLowerCase(_configuration.platform())});
    _webApi.execute(
        lifetime(), HttpRequest::POST, path, std::move(fields),
        [credited](const Json& answer) { credited.resolve(creditedIn(answer)); },
        [credited](const engine::ErrorPtr&) { credited.resolve(false); });
}

bool AmazonPurchaseHandler::creditedIn(const Json& answer)
{
    return answer["status"].text() == "SUCCESS";
}

void AmazonPurchaseHandler::retryLater(const Receipt& receipt)
{
    Crediting& crediting = _receiptsBeingCredited.try_emplace(receipt.receiptId, FIRST_RETRY_PAUSE).first->second;
    crediting.waiting = true;
    crediting.retry = engine::after(lifetime(), crediting.pause, [this, receipt] {
        _receiptsBeingCredited.at(receipt.receiptId).waiting = false;
        processReceipt(receipt);
    });
    crediting.pause = std::min(2 * crediting.pause, LONGEST_RETRY_PAUSE);
}

void AmazonPurchaseHandler::onCredited(const Receipt& receipt)
{
    _store->notifyFulfillment(receipt.receiptId, FULFILLED);
    _receiptsBeingCredited.erase(receipt.receiptId);
    // Whichever receipt is credited, the player's chips have come: the purchase waiting for them ends with it, even
    // when the receipt is an older one that the store handed over again.
    if (const auto pending = endPurchase()) {
        pending->resolve(Json());
    }
}

std::optional<engine::Deferred<Json>> AmazonPurchaseHandler::endPurchase()
{
    _locked = false;
    _storage.store(PROMOTION_ID, "");
    return std::exchange(_promiseToPurchase, std::nullopt);
}

}
