/*
 * Ties the base class to one placement, passed as a request parameter, and copies the SDK's native
 * log lines to the debug log. The instance sits in a slot of the services context, which `init`
 * fills and `getInstance` reads.
 */
#include "infrastructure/monetization/fyber/FyberVideoAdsCustom.hpp"

#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("FyberVideoAdsCustom");

// Returns the slot by reference so that `init` can replace what it holds.
std::unique_ptr<FyberVideoAdsCustom>& instance()
{
    return Services::context().instance<std::unique_ptr<FyberVideoAdsCustom>>();
}

}

FyberVideoAdsCustom::FyberVideoAdsCustom(const Account& account, const std::string& placementId)
    : FyberVideoAds(account, {{"placementId", placementId}})
{
    // `sdk()` is null without support, so the log is connected only after this check.
    if (isSupported()) {
        sdk()->nativeLog.connect(lifetime(), [](const std::string& line) { LOG.debug(line); });
    }
}

void FyberVideoAdsCustom::init(const Account& account, const std::string& placementId)
{
    instance() = std::make_unique<FyberVideoAdsCustom>(account, placementId);
}

FyberVideoAdsCustom* FyberVideoAdsCustom::getInstance()
{
    return instance().get();
}

}
