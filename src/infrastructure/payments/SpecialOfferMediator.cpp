#include "infrastructure/payments/SpecialOfferMediator.hpp"

#include "engine/container/Wiring.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/core/Range.hpp"
#include "gamemodule/popups/OfferPopup.hpp"
#include "games/slots/commands/TableCommands.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/payments/PaymentsService.hpp"
#include "infrastructure/storage/StorageService.hpp"

#include <fmt/core.h>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("SpecialOfferMediator");

constexpr int LOBBY_OFFER_LEVEL = 5;

/// How far ahead of the clock a kept time may be: a clock set back a little since, or a move across time zones on a
/// device that keeps local time, puts it ahead by hours.
constexpr double CLOCK_SLACK = 86'400'000;

/// When an offer was last made, as kept on the device: an instant from 1970 to a day after now. A time further ahead
/// is damage, or was written by a clock that has since been set right, and would hold the offer back until it came.
engine::Range keptTimeRange(double now)
{
    return {.field = "offer timestamp", .lowest = 0, .highest = now + CLOCK_SLACK};
}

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
    const double now = engine::epochMillis();
    if (!keptTimeRange(now).holds(lastTime)) {
        LOG.warn(fmt::format("Passing over the {} kept, which is no instant up to now: {}", timestampKey,
                             engine::numberToText(lastTime)));
        return true;
    }
    return lastTime + occurrence <= now;
}

void SpecialOfferMediator::makeOffer(const std::string& productId, const std::string& timestampKey)
{
    _payments.requestProductDetails(productId);
    _storage.store(timestampKey, engine::numberToText(engine::epochMillis()));
}

}
