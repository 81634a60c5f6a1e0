#include "infrastructure/payments/SpecialOfferMediator.hpp"

#include "engine/container/Wiring.hpp"
#include "engine/core/Loop.hpp"
#include "gamemodule/popups/OfferPopup.hpp"
#include "games/slots/commands/TableCommands.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/payments/PaymentsService.hpp"
#include "infrastructure/storage/StorageService.hpp"
#include "infrastructure/util/RangeTable.hpp"

#include <fmt/core.h>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("SpecialOfferMediator");

constexpr int LOBBY_OFFER_LEVEL = 5;

/// When an offer was last made, as kept on the device: an instant up to the year 2100.
constexpr engine::Range RANGES[]{
    {.field = "offer timestamp", .lowest = 0, .highest = 4.1e12},
};

}

SpecialOfferMediator::SpecialOfferMediator(PaymentsService& payments, StorageService& storage, GlobalVars& globalVars)
    : _payments(payments)
    , _storage(storage)
    , _globalVars(globalVars)
{
}

void SpecialOfferMediator::wire(engine::Wiring<SpecialOfferMediator>& wiring)
{
    wiring.on(&SpecialOfferMediator::onBetPlacedCommand);
    wiring.on(&SpecialOfferMediator::onProductDetails);
}

void SpecialOfferMediator::showLobbyOffer(int level)
{
    const bool timeValid = isDue(LOBBY_OFFER_TIMESTAMP, LOBBY_OFFER_OCCURRENCE);
    const bool levelValid = level >= LOBBY_OFFER_LEVEL;
    const bool platformValid =
        _globalVars.platform() == PlatformEnum::ANDROID || _globalVars.platform() == PlatformEnum::AMAZON;
    LOG.debug(fmt::format("time valid: {}, level valid: {}, platform valid: {}", timeValid, levelValid, platformValid));
    if (timeValid && levelValid && platformValid) {
        makeOffer(LOBBY_OFFER_PRODUCT_ID, LOBBY_OFFER_TIMESTAMP);
    }
}

void SpecialOfferMediator::onBetPlacedCommand(const BetPlacedCommand& bet)
{
    const double spinsLeft = bet.newBalance / (bet.stake * NUMBER_OF_LINES);
    if (spinsLeft <= SPIN_LIMIT && isDue(SPIN_OFFER_TIMESTAMP, SPIN_OFFER_OCCURRENCE)) {
        makeOffer(SPIN_OFFER_PRODUCT_ID, SPIN_OFFER_TIMESTAMP);
    }
}

void SpecialOfferMediator::onProductDetails(const ProductDetailsMessage& message)
{
    if (message.product.productId == LOBBY_OFFER_PRODUCT_ID) {
        PopupManager::whenInstalled(lifetime(), [product = message.product](PopupManager& popups) {
            popups.addPopup<OfferPopup>(PopupManager::OFFER_POPUP)->init(product);
        });
    }
}

bool SpecialOfferMediator::isDue(const std::string& timestampKey, double occurrence) const
{
    const double lastTime = engine::leadingNumber(_storage.retrieve(timestampKey).value_or(""));
    if (std::isnan(lastTime)) {
        return true;
    }
    // A time that makes no sense would hold the offer back for good, for nothing but an offer writes it again.
    if (!rangeOf(RANGES, "offer timestamp").holds(lastTime)) {
        LOG.warn(fmt::format("Passing over the {} kept, which is no instant: {}", timestampKey,
                             engine::numberToText(lastTime)));
        return true;
    }
    return lastTime + occurrence <= engine::epochMillis();
}

void SpecialOfferMediator::makeOffer(const std::string& productId, const std::string& timestampKey)
{
    _payments.requestProductDetails(productId);
    _storage.store(timestampKey, engine::numberToText(engine::epochMillis()));
}

}
