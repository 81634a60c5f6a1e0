/*
 * Takes a chip purchase at Google Play from clearing the inventory to crediting the chips.
 * Clearing, registering, paying and crediting are separate processors; each gives back a promise
 * of the shared context and leaves in its state either the next stage or a failure. The context
 * and the deferred answer to the caller are single members, so two purchases can't run side by
 * side.
 */
#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/purchasing/IPurchaseHandler.hpp"
#include "native/infrastructure/purchasing/google/purchase/PurchaseContext.hpp"

namespace reelhaven {

class GoogleBillingAdapter;
class GoogleInventoryProcessor;
class InitiatePurchaseProcessor;
class MakePurchaseProcessor;
class ManagedPromiseFactory;
class OrvaneMessageDispatcher;
class OrvaneWebApi;
class PostPurchaseInventoryProcessor;
class PrePurchaseInventoryProcessor;
struct ChipProduct;

/// Buys chips at Google Play, one purchase at a time, by handing its context from step to step.
class GooglePurchaseProcessor final : public engine::Service, public IPurchaseHandler {
public:
    GooglePurchaseProcessor(GoogleBillingAdapter& billing, PrePurchaseInventoryProcessor& prePurchase,
                            InitiatePurchaseProcessor& initiation, MakePurchaseProcessor& payment,
                            PostPurchaseInventoryProcessor& postPurchase, GoogleInventoryProcessor& inventory,
                            ManagedPromiseFactory& promises, OrvaneWebApi& webApi, OrvaneMessageDispatcher& dispatcher);

    void init(const std::string& billingKey) override;
    /// During a purchase it buys nothing and gives that purchase's promise.
    std::optional<PurchasePromise> makePurchase(const std::string& playerId, const std::string& productId,
                                                const engine::OptionalText& promotionId) override;
    void requestProductDetails(const std::string& productId) override;

private:
    void processContext(const PurchaseContextPtr& context);
    // The steps record their own failures in the context with fail(), so a step that has ended has
    // not necessarily succeeded; the state tells.
    void driveAfter(const PurchaseStep& step);
    void resolvePromiseToPurchase(const PurchaseContext& context);
    void rejectPromiseToPurchase(const PurchaseContext& context);
    void onProductStatus(const std::string& status);
    void onProductDetails(const ChipProduct& product);

    // All of these are held by reference, so they must outlive this service.
    GoogleBillingAdapter& _billing;
    PrePurchaseInventoryProcessor& _prePurchase;
    InitiatePurchaseProcessor& _initiation;
    MakePurchaseProcessor& _payment;
    PostPurchaseInventoryProcessor& _postPurchase;
    GoogleInventoryProcessor& _inventory;
    ManagedPromiseFactory& _promises;
    OrvaneWebApi& _webApi;
    OrvaneMessageDispatcher& _dispatcher;
    /// Null while no purchase runs.
    PurchaseContextPtr _context;
    // The writing end of the promise that makePurchase gives out, also to a caller who asks during
    // a running purchase.
    engine::Deferred<engine::Json> _promiseToPurchase;
};

}
