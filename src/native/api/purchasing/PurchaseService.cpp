/*
 * Keeps a handler for each of three platforms in a map and lets the platform fixed by init choose
 * the one that purchases go to.
 */
#include "native/api/purchasing/PurchaseService.hpp"

#include "infrastructure/logging/OrvaneLogger.hpp"

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("PurchaseService");

}

PurchaseService::PurchaseService(PurchaseHandler& google, PurchaseHandler& amazon, PurchaseHandler& ios)
    : _handlers{{PlatformEnum::ANDROID, &google}, {PlatformEnum::AMAZON, &amazon}, {PlatformEnum::IOS, &ios}}
{
}

void PurchaseService::init(const std::string& billingKey, std::string_view platform)
{
    if (_platform) {
        LOG.debug("Already initialised. Ignoring...");
        return;
    }
    // Set before chosenHandler runs, since that reads it. If valueOf throws, the platform stays
    // empty and a later init can still take effect.
    _platform = valueOf<PlatformEnum>(platform);
    if (PurchaseHandler* handler = chosenHandler()) {
        handler->init(billingKey);
    }
}

std::optional<PurchasePromise> PurchaseService::makePurchase(const std::string& playerId, const std::string& productId,
                                                             const engine::OptionalText& promotionId)
{
    PurchaseHandler* handler = chosenHandler();
    return handler ? handler->makePurchase(playerId, productId, promotionId) : std::nullopt;
}

PurchaseHandler* PurchaseService::chosenHandler() const
{
    // No platform yet and a platform without a handler both end up as end(), so callers have a
    // single null to check.
    const auto found = _platform ? _handlers.find(*_platform) : _handlers.end();
    return found == _handlers.end() ? nullptr : found->second;
}

}
