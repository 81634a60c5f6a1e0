#pragma once

#include "infrastructure/model/Enums.hpp"
#include "infrastructure/purchasing/IPurchaseHandler.hpp"

#include <map>

namespace reelhaven {

/// Holds the handlers of all three app stores and forwards to that of one platform.
class PurchaseService {
public:
    PurchaseService(PurchaseHandler& google, PurchaseHandler& amazon, PurchaseHandler& ios);

    /// Only the first call counts. Throws an OrvaneError if the text names no platform.
    void init(const std::string& billingKey, std::string_view platform);
    /// Starts nothing before `init`, or on a platform without an app store.
    std::optional<PurchasePromise> makePurchase(const std::string& playerId, const std::string& productId,
                                                const engine::OptionalText& promotionId = {});

private:
    PurchaseHandler* chosenHandler() const;

    std::map<PlatformEnum, PurchaseHandler*> _handlers;
    std::optional<PlatformEnum> _platform;
};

}
