/*
 * Gives out the one shared instance, both directly and through `Services`. Constructing another
 * while it exists logs an error, but the construction still completes.
 */
#include "infrastructure/monetization/fyber/FyberAdsSDK.hpp"

#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/services/SoleInstance.hpp"

namespace reelhaven {

FyberAdsSDK::FyberAdsSDK()
{
    if (soleInstanceExists<FyberAdsSDK>()) {
        OrvaneLogger("FyberAdsSDK").error("ERROR: This class is singleton. Please use getInstance() method!");
    }
}

FyberAdsSDK& FyberAdsSDK::getInstance()
{
    return soleInstance<FyberAdsSDK>();
}

FyberAdsSDK& Services::fyberAds()
{
    return FyberAdsSDK::getInstance();
}

}
