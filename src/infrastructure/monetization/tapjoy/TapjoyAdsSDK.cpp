/*
 * Starts the offer-wall service for a user behind one shared access point. `init` needs a token
 * and a device with the SDK, and returns before touching the layer if either is missing. Otherwise
 * it adds a hidden wall, connects the handlers and then opens the connection.
 */
#include "infrastructure/monetization/tapjoy/TapjoyAdsSDK.hpp"

#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/services/SoleInstance.hpp"

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("TapjoyAdsSDK");

}

TapjoyAdsSDK::TapjoyAdsSDK()
{
    if (soleInstanceExists<TapjoyAdsSDK>()) {
        LOG.error("ERROR: This class is singleton. Please use getInstance() method!");
    }
}

TapjoyAdsSDK& TapjoyAdsSDK::getInstance()
{
    return soleInstance<TapjoyAdsSDK>();
}

TapjoyAdsSDK& Services::tapjoyAds()
{
    return TapjoyAdsSDK::getInstance();
}

void TapjoyAdsSDK::init(const std::string& userId, engine::Sprite& layer)
{
    const std::string& token = Services::globalVars().tapjoy().token;
    if (token.empty()) {
        LOG.warn("ERROR: Tapjoy token doesn't exist, Tapjoy can't be initialized. Returning...");
        return;
    }
    auto* sdk = Services::context().get<engine::NativeExtensions>().findSdk<engine::OfferWallSdk>();
    if (!sdk) {
        LOG.warn("This device has no offer wall");
        return;
    }

    const auto wall = layer.add<TapjoyOfferWall>(*sdk);
    wall->setVisible(false);
    // Only a weak pointer is kept, so `offerwall` gives null once the wall is gone.
    _offerwall = wall;

    // Drops the success handler of an earlier `init`, which would otherwise run alongside the new
    // one.
    _connecting.cancelAll();
    sdk->connectSucceeded.connect(_connecting, [this, sdk] {
        _supported = true;
        sdk->requestCurrencyBalance();
    });
    // Tied to the wall's lifetime, because the handler holds a bare reference to it.
    sdk->connectFailed.connect(wall->lifetime(), [&view = *wall] { view.setVisible(false); });
    // The handlers are in place before this call, so even an immediate answer finds them.
    sdk->connect(token, {{"setUserID", userId}, {"TJC_OPTION_USER_ID", userId}});
    sdk->setUserId(userId);
}

}
