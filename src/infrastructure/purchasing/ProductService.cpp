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

/// What a package may say and still be sold. The server's null reads as a number, 0, so a package of no chips and one
/// given away both stand in a catalogue, the second showing its currency alone. A promotion's id is an unsigned 32-bit
/// number, whose fraction is cut and whose negatives wrap, as a server that keeps it signed sends it. Fewer than no
/// chips, a price below nothing or beyond what a person pays, and an id beyond 32 bits are no package of any store:
/// such an entry is left out, as one that lacks a field is.
constexpr engine::Range RANGES[]{
    {.field = "chips", .lowest = 0, .highest = 1e12},
    {.field = "price", .lowest = 0, .highest = 10'000},
    {.field = "promoChips", .lowest = 0, .highest = 1e12},
    {.field = "promoId", .lowest = -2'147'483'648.0, .highest = 4'294'967'295},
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

/// The member's number, in its range: a valid entry holds one, since null reads as 0.
double numberOf(const Json& entry, std::string_view field)
{
    return rangeOf(RANGES, field).checked(entry[field].number());
}

std::optional<Promotion> readPromotion(const Json& entry, double chips)
{
    if (entry["promoId"].isNone()) {
        return std::nullopt;
    }
    Promotion promotion{.promoId = engine::toUint32(numberOf(entry, "promoId"))};
    if (entry.has("promoChips")) {
        promotion.promoChips = numberOf(entry, "promoChips");
        // Fewer promoted chips than the package's wrap round, as the stores' own figure does; with a package of no
        // chips there is no share to work out, and the figure is 0.
        promotion.promoPercentageIncrease = engine::toUint32((promotion.promoChips / chips - 1) * 100);
    }
    return promotion;
}

const char* currencySymbol(const engine::OptionalText& code)
{
    if (code == "GBP") {
        return "£";
    }
    return code == "EUR" ? "€" : "$";
}

ChipProduct readProduct(const Json& entry, const engine::OptionalText& currencyCode)
{
    const double chips = numberOf(entry, "chips");
    return {.productId = entry["productId"].text(),
            .chips = chips,
            .label = entry["label"].text(),
            .price = numberOf(entry, "price"),
            .currencyLabel = currencySymbol(currencyCode),
            .promotion = readPromotion(entry, chips)};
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
    for (const Json& entry : answer["chipProducts"].items()) {
        if (!rawProductIsValid(entry)) {
            continue;
        }
        try {
            catalogue.addChipProduct(readProduct(entry, currencyCode));
        } catch (const engine::OutOfRange& damage) {
            LOG.warn("Leaving out a package whose " + damage.field() +
                     " makes no sense: " + engine::numberToText(damage.value()));
        }
    }
    catalogue.mostPopularProductId = idIfListed(answer["mostPopularProductId"], catalogue.chipProducts);
    catalogue.bestProductId = idIfListed(answer["bestProductId"], catalogue.chipProducts);
    return catalogue;
}

}
