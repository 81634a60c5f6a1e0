/*
 * Opens the chip store, starts the purchase of a chosen package and reports the chips once they
 * are credited. On the web the store is handed to JavaScript; elsewhere a popup passes the choice
 * to onPackageSelected, which needs an earlier init on a mobile platform. The steps are joined by
 * _balanceWait: opening the store or completing a purchase sets it, and the next player balance
 * uses it up, announcing a purchase where one is due.
 */
#include "infrastructure/payments/PaymentsService.hpp"

#include "engine/container/Wiring.hpp"
#include "games/trellion/popups/GetChipsFeedbackPopup.hpp"
#include "games/trellion/popups/GetChipsPopup.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/goodies/StringUtils.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/player/PlayerMessages.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/purchasing/ProductService.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/table/JavaScriptInvoker.hpp"

#include <utility>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("PaymentsService");

}

PaymentsService::PaymentsService(GlobalVars& globalVars, ProductService& products, PlayerService& players,
                                 OrvaneMessageDispatcher& dispatcher)
    : _globalVars(globalVars)
    , _products(products)
    , _players(players)
    , _dispatcher(dispatcher)
{
}

void PaymentsService::wire(engine::Wiring<PaymentsService>& wiring)
{
    wiring.on(&PaymentsService::buyProduct);
    wiring.on(&PaymentsService::onPlayerBalanceMessage);
}

void PaymentsService::init()
{
    LOG.debug(std::string("init invoked. initialised=") + (_initialised ? "true" : "false"));
    if (_initialised) {
        LOG.debug("Already initialised. Ignoring...");
    } else if (isMobile(_globalVars.platform())) {
        // The flag is set only after the handler's init has returned, so an init that throws can
        // be tried again.
        Services::purchaseHandler().init(_globalVars.config().textAt("shell/billingKey"));
        _initialised = true;
    }
}

void PaymentsService::showChipPackages()
{
    // Replaces whatever wait was left, including the amount of an earlier purchase. An empty wait
    // makes the next balance an announcement on the web, but is dropped silently on other
    // platforms.
    _balanceWait = BalanceWait{};
    if (_globalVars.platform() == PlatformEnum::WEB) {
        JavaScriptInvoker::getInstance().showChipPackagesOnWeb();
        return;
    }

    GetChipsPopup& store = *PopupManager::getInstance().addPopup<GetChipsPopup>(PopupManager::GET_CHIPS_POPUP);
    // The success callback holds a reference to the popup, so it is bound to the popup's lifetime
    // and not to the service's. The failure callback touches no popup.
    _products.requestChipProducts()
        .then(store.lifetime(),
              [this, &store](const AvailableChipProducts& catalogue) {
                  store.init(catalogue, [this](const ChipProduct& product) { onPackageSelected(product); });
              })
        .fail(lifetime(), [] { LOG.warn("Loading packages failed."); });
}

void PaymentsService::onPackageSelected(const ChipProduct& product)
{
    LOG.debug("Package selected: " + product.toString());
    const engine::OptionalText playerId = _players.playerId();
    if (!_initialised || !playerId) {
        LOG.warn("A purchase needs an app store and a player");
        return;
    }

    engine::OptionalText promotionId;
    if (product.promotion) {
        LOG.trace("promoChips=" + engine::numberToText(product.promotion->promoChips));
        promotionId = std::to_string(product.promotion->promoId);
    }
    // The result may be empty, in which case no callbacks are attached and _latestPurchase keeps
    // its value.
    const std::optional<PurchasePromise> purchase =
        Services::purchaseHandler().makePurchase(*playerId, product.productId, promotionId);

    // A busy handler may give the running purchase's promise again, which stands for that purchase's product.
    if (purchase && purchase != _latestPurchase) {
        // Remembering the promise keeps a second pair of callbacks off it. If package B is chosen
        // while A is being bought and A's promise comes back, nothing is attached, and A's success
        // reports A's chips once.
        _latestPurchase = purchase;
        // The product is captured by copy, because the caller's reference need not last until the
        // purchase settles.
        purchase->then(
            lifetime(), [this, product] { purchaseSuccessful(product); }, purchaseFailed);
    }
}

void PaymentsService::requestProductDetails(const std::string& productId)
{
    if (_initialised) {
        Services::purchaseHandler().requestProductDetails(productId);
    }
}

void PaymentsService::purchaseSuccessful(const ChipProduct& product)
{
    PopupManager& popups = PopupManager::getInstance();
    // Both popups are closed because a purchase can start from either the store or an offer.
    popups.closePopupByType(PopupManager::GET_CHIPS_POPUP);
    popups.closePopupByType(PopupManager::OFFER_POPUP);

    const std::string chips = StringUtils::insertCommaToThousands(engine::numberToText(product.chipsOffered()));
    popups.addPopup<GetChipsFeedbackPopup>(PopupManager::GET_CHIPS_FEEDBACK_POPUP)
        ->init("CHIP PURCHASE",
               "Successfully processed chip purchase,\n" + chips + " chips have been added to your account");
    // Set only once the purchase has succeeded, so a balance that arrives earlier is not taken for
    // the credited one.
    _balanceWait = BalanceWait{product.chipsOffered()};
}

// Leaves the popups and _balanceWait as they are, so an open store stays open for another try.
void PaymentsService::purchaseFailed(const engine::ErrorPtr& error)
{
    const bool cancelled = codeOf(error) == OrvaneErrorCodes::PURCHASE_CANCELLED_BY_USER;
    LOG.debug(cancelled ? "Purchase canceled by the user!" : "Purchase failed!");
}

void PaymentsService::onPlayerBalanceMessage(const PlayerBalanceMessage& message)
{
    LOG.debug("New balance: " + engine::numberToText(message.balance));
    // The wait is emptied before any dispatch, so one wait serves one balance, and a new wait set
    // by a receiver is not wiped afterwards.
    const std::optional<BalanceWait> wait = std::exchange(_balanceWait, std::nullopt);
    if (wait && _globalVars.platform() == PlatformEnum::WEB) {
        announce({.newBalance = message.balance});
    }
    // Tests whether an amount is present, not whether it is above 0. After a purchase of 25000
    // chips, a balance of 30000 is announced with chipsPurchased=25000, and the balance after that
    // finds no wait.
    if (wait && wait->chipsPurchased) {
        announce({.newBalance = message.balance, .chipsPurchased = *wait->chipsPurchased});
    }
}

void PaymentsService::announce(const ChipPackagePurchasedMessage& message)
{
    LOG.trace(message.toString());
    _dispatcher.dispatch(message);
}

}
