/*
 * Drives a purchase from the first look at the inventory to the server's final answer, one
 * purchase at a time. Each step changes the state in a shared context and resolves with it, and
 * processContext picks the next step from that state until one of the final states settles the
 * caller's promise. init has to run first, since it registers the listeners through which the
 * store's answers arrive. Status texts are also sent to the server along the way, without any
 * effect on the purchase.
 */
#include "native/infrastructure/purchasing/google/purchase/GooglePurchaseProcessor.hpp"

#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "infrastructure/payments/PaymentMessages.hpp"
#include "native/infrastructure/purchasing/google/GoogleBillingAdapter.hpp"
#include "native/infrastructure/purchasing/google/inventory/GoogleInventoryProcessor.hpp"
#include "native/infrastructure/purchasing/google/purchase/InitiatePurchaseProcessor.hpp"
#include "native/infrastructure/purchasing/google/purchase/MakePurchaseProcessor.hpp"
#include "native/infrastructure/purchasing/google/purchase/PostPurchaseInventoryProcessor.hpp"
#include "native/infrastructure/purchasing/google/purchase/PrePurchaseInventoryProcessor.hpp"

#include <fmt/core.h>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("GooglePurchaseProcessor");

// Covers the whole purchase, 60 seconds in all, including the inventory runs within it, which have
// a limit of the same length of their own.
constexpr engine::Milliseconds PURCHASE_WATCHDOG{60'000};

}

GooglePurchaseProcessor::GooglePurchaseProcessor(GoogleBillingAdapter& billing,
                                                 PrePurchaseInventoryProcessor& prePurchase,
                                                 InitiatePurchaseProcessor& initiation, MakePurchaseProcessor& payment,
                                                 PostPurchaseInventoryProcessor& postPurchase,
                                                 GoogleInventoryProcessor& inventory, ManagedPromiseFactory& promises,
                                                 OrvaneWebApi& webApi, OrvaneMessageDispatcher& dispatcher)
    : _billing(billing)
    , _prePurchase(prePurchase)
    , _initiation(initiation)
    , _payment(payment)
    , _postPurchase(postPurchase)
    , _inventory(inventory)
    , _promises(promises)
    , _webApi(webApi)
    , _dispatcher(dispatcher)
{
}

void GooglePurchaseProcessor::init(const std::string& billingKey)
{
    _context = nullptr;
    // Goes before the registrations, which do nothing while the adapter has no billing to register
    // with.
    _billing.initialise(billingKey);
    _billing.addProductDetailsListener(lifetime(), [this](const ChipProduct& product) { onProductDetails(product); });
    _billing.addPurchaseStatusListener(lifetime(), [this](const std::string& status) { onProductStatus(status); });
    _payment.initialise();
    // Registers the listeners of the loading and consuming steps; without them their promises
    // would not be resolved by the store's answers.
    _inventory.initialise();
}

// While a purchase is under way, a second call starts nothing and gets the promise of the first,
// even if it names another player or product. If A is being bought and B is asked for, the caller
// of B hears the outcome of A.
std::optional<PurchasePromise> GooglePurchaseProcessor::makePurchase(const std::string& playerId,
                                                                     const std::string& productId,
                                                                     const engine::OptionalText& promotionId)
{
    LOG.info(fmt::format("Making purchase for playerId={}, productId={}, promotionId={}", playerId, productId,
                         promotionId.value_or("null")));
    if (_context) {
        LOG.error(fmt::format("Attempt to make purchase whilst purchase already in progress. Current purchase in "
                              "progress (playerId={},productId={},promotionId={})",
                              _context->playerId, _context->productId, _context->promotionId.value_or("null")));
        return _promiseToPurchase.promise();
    }

    const auto context = std::make_shared<PurchaseContext>(
        PurchaseContext{.playerId = playerId, .productId = productId, .promotionId = promotionId});
    // The context and the promise are both in place before the first step runs, because a step may
    // reach a final state at once and would then settle the promise and clear the context.
    _context = context;
    _promiseToPurchase = _promises.create<engine::Json>("google-purchase-handler#make-purchase", PURCHASE_WATCHDOG);
    processContext(context);
    onProductStatus("PURCHASE_STATUS: Initiating a purchase");
    return _promiseToPurchase.promise();
}

// Returns nothing: the details arrive at onProductDetails and go out as a ProductDetailsMessage.
void GooglePurchaseProcessor::requestProductDetails(const std::string& productId)
{
    _billing.requestProductDetails(productId);
}

// Called once to start and again after each step. PURCHASE_SUCCESSFUL and PURCHASE_SUCCESS are
// different stages: the first still has the inventory processed after the purchase, and only the
// second resolves the promise.
void GooglePurchaseProcessor::processContext(const PurchaseContextPtr& context)
{
    LOG.debug(context->toString());
    using enum PurchaseStateEnum;
    switch (context->state) {
    case LOAD_INVENTORY_PRE_PURCHASE:
        return driveAfter(_prePurchase.processInventoryPriorToPurchase(context));
    case INITIATE_PURCHASE:
        return driveAfter(_initiation.initiatePurchase(context));
    case MAKE_PURCHASE:
        return driveAfter(_payment.purchaseProduct(context));
    case PURCHASE_SUCCESSFUL:
        return driveAfter(_postPurchase.processInventoryPostPurchase(context));
    case PURCHASE_SUCCESS:
        return resolvePromiseToPurchase(*context);
    case ERROR_FAILED_TO_PROCESS_INVENTORY:
    case ERROR_PRODUCT_ALREADY_IN_INVENTORY:
    case ERROR_FAILED_TO_INITIATE_PURCHASE:
    case ERROR_GOOGLE_PURCHASE_FAILURE:
    case PURCHASE_NOT_CREDITED:
        return rejectPromiseToPurchase(*context);
    default:
        // A state without a case has no step that could follow it, so it is treated as a
        // programming error.
        throw engine::Error("GooglePurchaseProcessor unknown state: " + context->toString());
    }
}

void GooglePurchaseProcessor::driveAfter(const PurchaseStep& step)
{
    step.then(lifetime(), [this](const PurchaseContextPtr& context) { processContext(context); });
}

void GooglePurchaseProcessor::resolvePromiseToPurchase(const PurchaseContext& context)
{
    _promiseToPurchase.resolve(context.orvaneSuccessResponse);
    // An empty context is what lets makePurchase start another purchase.
    _context = nullptr;
}

// The caller gets lastError as the reason, so a step that chooses one of the error states has to
// have set it.
void GooglePurchaseProcessor::rejectPromiseToPurchase(const PurchaseContext& context)
{
    _promiseToPurchase.reject(context.lastError);
    _context = nullptr;
}

// Hears both from the store and from makePurchase. The store's status comes just before the
// purchase's outcome, so the context is normally still there to supply the purchase id.
void GooglePurchaseProcessor::onProductStatus(const std::string& status)
{
    LOG.info(status);
    engine::Form fields;
    // There may be no purchase under way, or one without an id yet; the field is then given no
    // value.
    fields.add("purchaseId", _context ? _context->purchaseId : std::nullopt).add("message", status);
    _webApi.execute(
        lifetime(), HttpRequest::POST, OrvaneHttpEndpoints::CLIENT_ERROR_LOG, std::move(fields),
        [](const engine::Json&) { LOG.debug("Purchase status logged."); },
        [](const engine::ErrorPtr& error) { LOG.debug("Purchase status can't be logged.", error); });
}

void GooglePurchaseProcessor::onProductDetails(const ChipProduct& product)
{
    _dispatcher.dispatch(ProductDetailsMessage{product});
}

}
