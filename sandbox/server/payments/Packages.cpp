/*
 * Builds the store ids of the chip packages and turns an id back into its package. The search does
 * not take an id apart: it rebuilds the ids for every package and listed percentage and compares
 * them, so both directions follow the same rule.
 */
#include "sandbox/server/payments/Packages.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/core/Text.hpp"

#include <fmt/core.h>

namespace sandbox {

namespace {

// A promotion can be sold only if its percentage is listed here, because findPackage tries no
// others.
constexpr int PERCENTAGES[]{0, 10, 25, 50, 100, 150, 200, 300, 400};
constexpr int LARGEST_PRICE = 90;

}

std::string Package::productId(bool apple) const
{
    // The chips in the id include the extra: 70'000 with 50 percent more count as 105'000.
    std::string id = fmt::format("USD{}_BUYS_{}K", dollars, engine::numberToText(chips() / 1000.0));
    if (extra > 0) {
        id += fmt::format("_P{}", extra);
    } else if (apple && dollars == LARGEST_PRICE) {
        id += "_2";
    }
    return apple ? id : "slots_" + engine::toLowerCase(id);
}

std::vector<Package> packagesOnOffer()
{
    return {{3, 5'000, 400}, {8, 15'000}, {15, 30'000}, {30, 70'000, 50}, {70, 200'000}, {LARGEST_PRICE, 300'000}};
}

std::optional<Package> findPackage(std::string_view productId)
{
    for (Package package : packagesOnOffer()) {
        for (const int percentage : PERCENTAGES) {
            package.extra = percentage;
            if (package.productId(true) == productId || package.productId(false) == productId) {
                return package;
            }
        }
    }
    return std::nullopt;
}

}
