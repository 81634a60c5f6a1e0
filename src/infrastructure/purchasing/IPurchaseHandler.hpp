#pragma once

#include "engine/core/Json.hpp"
#include "engine/core/Promise.hpp"

namespace reelhaven {

/// Resolves, with the server's answer if there is one to tell, once the server has credited the purchase.
using PurchasePromise = engine::Promise<engine::Json>;

/// Buying chips, whichever app store does it.
class PurchaseHandler {
public:
    virtual ~PurchaseHandler() = default;

    virtual void init(const std::string& billingKey) = 0;
    /// None if nothing was started.
    virtual std::optional<PurchasePromise> makePurchase(const std::string& playerId, const std::string& productId,
                                                        const engine::OptionalText& promotionId) = 0;
};

/// The platform's app store.
class IPurchaseHandler : public PurchaseHandler {
public:
    /// The answer, if the store gives one, comes as a ProductDetailsMessage.
    virtual void requestProductDetails(const std::string& productId) = 0;
};

}
