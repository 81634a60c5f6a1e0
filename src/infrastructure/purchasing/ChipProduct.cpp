/*
 * Reads a chip count out of a store's product id, and renders packages, promotions and whole
 * catalogues as text, where each level builds on the one below it. ProductService logs the
 * catalogue's text.
 */
#include "infrastructure/purchasing/ChipProduct.hpp"

#include <fmt/core.h>

namespace reelhaven {

using engine::numberToText;

namespace {

double chipsNamedIn(std::string_view productId)
{
    const std::size_t end = productId.find('k');
    if (end == std::string_view::npos) {
        return engine::NOT_A_NUMBER;
    }
    const std::string_view before = productId.substr(0, end);
    // For "chips50k" the search stops at the "s", which leaves "50" and so 50000 chips. For "50k"
    // it finds no other character, and npos + 1 wraps to 0, which keeps the whole text.
    return 1000 * engine::leadingNumber(before.substr(before.find_last_not_of("0123456789") + 1));
}

}

std::string Promotion::toString() const
{
    return fmt::format("Promotion{{promoId={}, promoChips={}, promoPercentageIncrease={}}}", promoId,
                       numberToText(promoChips), promoPercentageIncrease);
}

// Label and currency label stay empty, and the numeric price stays NaN, so the price can only be
// shown through fullPrice.
ChipProduct ChipProduct::fromStoreDetails(const std::string& productId, const std::string& fullPrice)
{
    return {.productId = productId, .chips = chipsNamedIn(productId), .fullPrice = fullPrice};
}

std::string ChipProduct::toString() const
{
    // Doubled braces print as single ones; an absent price text or promotion prints as "null".
    return fmt::format(
        "ChipProduct{{productId={}, chips={}, label={}, price={}, fullPrice={}, currencyLabel={}, promotion={}}}",
        productId, numberToText(chips), label, numberToText(price), fullPrice.value_or("null"), currencyLabel,
        promotion ? promotion->toString() : "null");
}

std::string AvailableChipProducts::toString() const
{
    std::vector<std::string> products;
    products.reserve(chipProducts.size());
    for (const ChipProduct& product : chipProducts) {
        products.push_back(product.toString());
    }
    return fmt::format("AvailableChipProducts{{chipProducts={}, bestProductId={}, mostPopularProductId={}}}",
                       engine::join(products, ","), bestProductId.value_or("null"),
                       mostPopularProductId.value_or("null"));
}

}
