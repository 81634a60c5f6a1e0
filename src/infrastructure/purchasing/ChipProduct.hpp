#pragma once

#include "engine/core/Numbers.hpp"
#include "engine/core/Text.hpp"

#include <cmath>

namespace reelhaven {

struct Promotion {
    /// The catalogue does not rely on it: a package without a promotion has no Promotion at all.
    static constexpr std::uint32_t NO_PROMO_ID = 0;

    std::uint32_t promoId = NO_PROMO_ID;
    double promoChips = engine::NOT_A_NUMBER;
    std::uint32_t promoPercentageIncrease = 0;

    bool hasPromotedChips() const { return !std::isnan(promoChips); }
    std::string toString() const;
};

/// One package of chips, from the server's catalogue or from an app store's details.
struct ChipProduct {
    std::string productId;
    double chips = engine::NOT_A_NUMBER;
    std::string label;
    double price = engine::NOT_A_NUMBER;
    /// The app store's own text, with its currency.
    engine::OptionalText fullPrice;
    std::string currencyLabel;
    std::optional<Promotion> promotion;

    /// A store knows nothing of chips, so they are read from the id: the thousands stand before its first "k".
    static ChipProduct fromStoreDetails(const std::string& productId, const std::string& fullPrice);

    bool hasPromotion() const { return promotion.has_value(); }
    bool isOnSale() const { return promotion && promotion->hasPromotedChips(); }
    /// What the buyer gets.
    double chipsOffered() const { return isOnSale() ? promotion->promoChips : chips; }
    std::string toString() const;
};

/// The catalogue, in the server's order.
struct AvailableChipProducts {
    std::vector<ChipProduct> chipProducts;
    engine::OptionalText bestProductId;
    engine::OptionalText mostPopularProductId;

    void addChipProduct(ChipProduct product) { chipProducts.push_back(std::move(product)); }
    std::string toString() const;
};

}
