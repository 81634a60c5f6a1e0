#include "infrastructure/purchasing/ProductService.hpp"

#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"
#include "infrastructure/services/DevicePropertyService.hpp"
#include "infrastructure/util/RangeTable.hpp"
#include "infrastructure/util/StringUtils.hpp"

#include <algorithm>
#include <cmath>

namespace reelhaven {

using namespace OrvaneErrorCodes;
using engine::Json;

namespace {

constexpr OrvaneLogger LOG("ProductService");

/// A package sells chips for money: neither can be 0, and a store lists a handful of packages, at prices that a person
/// pays. The promotion's id is a 32-bit number on the wire. The extra chips that a promotion gives, in percent of the
/// package's, are worked out from two of these numbers: the stores' promotions give up to 400 % more, and one that
/// gave more than ten times as many again would be no price that a store asks.
constexpr engine::Range RANGES[]{
    {.field = "chipProducts", .lowest = 0, .highest = 100, .whole = true},
    {.field = "chips", .lowest = 1, .highest = 1e12},
    {.field = "price", .lowest = 0.01, .highest = 10'000},
    {.field = "promoChips", .lowest = 1, .highest = 1e12},
    {.field = "promoId", .lowest = 0, .highest = 4'294'967'295, .whole = true},
    {.field = "promoPercentageIncrease", .lowest = 0, .highest = 1'000},
};

bool isNumber(const Json& value)
{
    return !std::isnan(value.number());
}

bool isEmpty(const Json& value)
{
    return StringUtils::isNullOrEmpty(value.textOr(""));
}

bool hasValidPromotion(const Json& entry)
{
    if (!entry.has("promoId")) {
        return !entry.has("promoChips");
    }
    return isNumber(entry["promoId"]) && (!entry.has("promoChips") || isNumber(entry["promoChips"]));
}

std::optional<Promotion> readPromotion(const Json& entry)
{
    if (entry["promoId"].isNone()) {
        return std::nullopt;
    }
    const double promoChips = checkedMemberIfGiven(RANGES, entry, "promoChips");
    // Without promoted chips there is no extra, nor with fewer chips than the package's.
    const double extra = std::isnan(promoChips) ? 0 : std::max((promoChips / entry["chips"].number() - 1) * 100, 0.0);
    return Promotion{.promoId = static_cast<std::uint32_t>(checkedMember(RANGES, entry, "promoId")),
                     .promoChips = promoChips,
                     .promoPercentageIncrease =
                         engine::toUint32(rangeOf(RANGES, "promoPercentageIncrease").checked(extra))};
}

const char* currencySymbol(const engine::OptionalText& code)
{
    if (code == "GBP") {
        return "£";
    }
    return code == "EUR" ? "€" : "$";
}

engine::OptionalText idIfListed(const Json& id, const std::vector<ChipProduct>& products)
{
    const bool listed = !id.isNone() && std::ranges::count(products, id.text(), &ChipProduct::productId) > 0;
    return listed ? id.optionalText() : std::nullopt;
}

}

ProductService::ProductService(ManagedPromiseFactory& promises, ConfigurationService& configuration,
                               DevicePropertyService& device, OrvaneWebApi& webApi)
    : _promises(promises)
    , _configuration(configuration)
    , _device(device)
    , _webApi(webApi)
{
}

engine::Promise<AvailableChipProducts> ProductService::requestChipProducts()
{
    LOG.debug("Requesting chip products. gameType=" + _configuration.gameType() +
              ", platform=" + _configuration.platform());
    const auto result = _promises.create<AvailableChipProducts>("productService#request-chip-products");
    const auto onAnswer = [this, result](const Json& answer) {
        const AvailableChipProducts catalogue = readCatalogue(answer, _device.currencyCode());
        LOG.debug(catalogue.toString());
        if (!catalogue.chipProducts.empty()) {
            result.resolve(catalogue);
            return;
        }
        const auto error = makeError(PURCHASE_CHIP_PRODUCT_REQUEST_RETURNED_NO_VALID_PRODUCTS,
                                     "Chip product request returned no valid products");
        LOG.error("No valid products in response", error);
        result.reject(error);
    };
    const auto onFailure = [result](const engine::ErrorPtr& cause) {
        const auto error = makeError(PURCHASE_CHIP_PRODUCT_REQUEST_FAILED, "Failed to load Chip products.", cause);
        LOG.error(error->message(), error);
        result.reject(error);
    };
    _webApi.execute(
        lifetime(), HttpRequest::GET,
        OrvaneHttpEndpoints::fill(OrvaneHttpEndpoints::PRODUCT_REQUEST_ENDPOINT, {_configuration.platform()}),
        {{"gameType", _configuration.gameType()}}, onAnswer, onFailure);
    return result.promise();
}

bool ProductService::rawProductIsValid(const Json& entry)
{
    if (isEmpty(entry["currencyLabel"]) || !isNumber(entry["chips"]) || !isNumber(entry["price"]) ||
        isEmpty(entry["productId"]) || isEmpty(entry["label"])) {
        LOG.error("product request returned invalid product: " + entry.dump(),
                  makeError(PURCHASE_CHIP_PRODUCT_RESPONSE_RETURNED_AN_INVALID_PRODUCT, "Invalid Product"));
        return false;
    }
    if (!hasValidPromotion(entry)) {
        LOG.error("product request returned product with invalid promotion: " + entry.dump(),
                  makeError(PURCHASE_CHIP_PRODUCT_RESPONSE_RETURNED_AN_INVALID_PRODUCT_PROMOTION,
                            "Invalid Product promotion"));
        return false;
    }
    return true;
}

AvailableChipProducts ProductService::readCatalogue(const Json& answer, const engine::OptionalText& currencyCode)
{
    AvailableChipProducts catalogue;
    const Json::Array& entries = answer["chipProducts"].items();
    rangeOf(RANGES, "chipProducts").checked(static_cast<double>(entries.size()));
    for (const Json& entry : entries) {
        if (rawProductIsValid(entry)) {
            catalogue.addChipProduct({.productId = entry["productId"].text(),
                                      .chips = checkedMember(RANGES, entry, "chips"),
                                      .label = entry["label"].text(),
                                      .price = checkedMember(RANGES, entry, "price"),
                                      .currencyLabel = currencySymbol(currencyCode),
                                      .promotion = readPromotion(entry)});
        }
    }
    catalogue.mostPopularProductId = idIfListed(answer["mostPopularProductId"], catalogue.chipProducts);
    catalogue.bestProductId = idIfListed(answer["bestProductId"], catalogue.chipProducts);
    return catalogue;
}

}
