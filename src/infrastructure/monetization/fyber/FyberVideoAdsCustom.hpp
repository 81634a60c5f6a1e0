#pragma once

#include "infrastructure/monetization/fyber/FyberVideoAds.hpp"

namespace reelhaven {

/// Rewarded videos of one fixed placement.
class FyberVideoAdsCustom final : public FyberVideoAds {
public:
    FyberVideoAdsCustom(const Account& account, const std::string& placementId);

    /// Makes the application's instance, in place of an earlier one.
    static void init(const Account& account, const std::string& placementId);
    /// Null before `init`.
    static FyberVideoAdsCustom* getInstance();
};

}
