#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sandbox {

/// One of the chip packages, with or without a promotion.
struct Package {
    int dollars = 0;
    int baseChips = 0;
    /// The promotion's percentage, or 0.
    int extra = 0;

    int chips() const { return baseChips * (100 + extra) / 100; }
    /// Apple's store has ids of its own.
    std::string productId(bool apple) const;
};

/// The six packages as they are on offer, the smallest first.
std::vector<Package> packagesOnOffer();

/// The package of any store's id, whether or not it is on offer.
std::optional<Package> findPackage(std::string_view productId);

}
