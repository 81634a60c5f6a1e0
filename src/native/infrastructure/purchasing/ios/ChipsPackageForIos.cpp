/*
 * Turns StoreKit products into packages and builds the ids of the chip packages and their
 * promotions from two small tables.
 */
#include "native/infrastructure/purchasing/ios/ChipsPackageForIos.hpp"

#include "engine/core/Numbers.hpp"

#include <fmt/core.h>

namespace reelhaven {

namespace {

struct BasePackage {
    int dollars;
    int thousands;
    std::string_view suffix;
};

// The suffix belongs to the plain id only, as in USD90_BUYS_300K_2; the promotions of that package
// do without it.
constexpr BasePackage BASE_PACKAGES[]{{3, 5}, {8, 15}, {15, 30}, {30, 70}, {70, 200}, {90, 300, "_2"}};
constexpr int PROMOTION_PERCENTAGES[]{10, 25, 50, 100, 150, 200, 300, 400};

std::string secondPiece(std::string_view text, std::string_view separator)
{
    const std::vector<std::string> pieces = engine::split(text, separator);
    return pieces.size() > 1 ? pieces[1] : "";
}

}

// A locale such as en_US@currency=USD is cut twice, first to currency=USD and then to USD. The
// transaction id and the receipt stay empty until the product is paid for.
ChipsPackageForIos ChipsPackageForIos::parseStoreKitProduct(const engine::AppleStore::Product& product)
{
    return {.productId = product.productId,
            .price = engine::numberToText(product.price),
            .currency = secondPiece(secondPiece(product.localeId, "@"), "=")};
}

std::vector<std::string> ChipsPackageForIos::allProductIds()
{
    std::vector<std::string> ids;
    for (const BasePackage& base : BASE_PACKAGES) {
        ids.push_back(fmt::format("USD{}_BUYS_{}K{}", base.dollars, base.thousands, base.suffix));
        for (const int percentage : PROMOTION_PERCENTAGES) {
            // Dividing by 100.0 keeps the fraction: 5 thousand with 10 percent is 5 * 110 / 100.0
            // = 5.5, which gives USD3_BUYS_5.5K_P10.
            const double thousands = base.thousands * (100 + percentage) / 100.0;
            ids.push_back(fmt::format("USD{}_BUYS_{}K_P{}", base.dollars, engine::numberToText(thousands), percentage));
        }
    }
    return ids;
}

}
