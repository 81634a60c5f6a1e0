#include "engine/core/Range.hpp"
#include "infrastructure/gifting/GiftingPushMessages.hpp"
#include "infrastructure/gifting/Gifts.hpp"
#include "infrastructure/invitation/EmailInvitationsResult.hpp"
#include "infrastructure/purchasing/ProductService.hpp"

#include <gmock/gmock.h>

#include <functional>

namespace reelhaven {

namespace {

using engine::Json;

/// One number of one reader: a value that it takes, and values that a damaged reply has brought.
struct Field {
    std::string_view field;
    std::function<void(const Json& value)> read;
    Json good;
    std::vector<Json> absurd;
};

Json product(std::string_view field, const Json& value)
{
    Json entry = Json::object({{"productId", "chips_10k"},
                               {"chips", 10'000},
                               {"price", 0.99},
                               {"currencyLabel", "$"},
                               {"label", "10K"},
                               {"promoId", 7},
                               {"promoChips", 12'000}});
    entry.set(field, value);
    return Json::object({{"chipProducts", Json::array({entry})}});
}

void readProduct(std::string_view field, const Json& value)
{
    ProductService::readCatalogue(product(field, value), "USD");
}

void readAppGift(std::string_view field, const Json& value)
{
    Json gift = Json::object({{"id", "welcome"}, {"amount", 2'500}, {"expiryEpochSecond", 1'900'000'000}});
    AppToUserGift::fromObject(gift.set(field, value), "");
}

void readInvitations(std::string_view field, const Json& value)
{
    EmailInvitationsResult(Json::object({{"successful", 1}, {"rejections", Json::array()}}).set(field, value));
}

/// The same damage as in play: wrapped 32-bit numbers, a number beyond any, a text, and what is below the range.
const std::vector<Json> COUNT_DAMAGE{-1, 2147483648.0, 1e308, "many", 0.5};
const std::vector<Json> CHIPS_DAMAGE{-1, 1e308, "lots"};

using Read = void (*)(std::string_view, const Json&);

Field of(std::string_view field, Read read, Json good, std::vector<Json> absurd)
{
    return {field, [field, read](const Json& value) { read(field, value); }, std::move(good), std::move(absurd)};
}

}

TEST(ReplyRanges, EachReaderRefusesAValueThatMakesNoSenseAndNamesItsField)
{
    const Field fields[]{
        of("chips", readProduct, 10'000, {0, -1, 1e308}),
        of("price", readProduct, 4.99, {0, -1, 1e308, 2147483648.0}),
        of("promoChips", readProduct, 12'000, {0, -1, 1e308}),
        of("promoId", readProduct, 7, {-1, 4294967296.0, 1.5}),
        of("amount", readAppGift, 2'500, CHIPS_DAMAGE),
        of("successful", readInvitations, 1, COUNT_DAMAGE),
    };
    for (const Field& field : fields) {
        EXPECT_NO_THROW(field.read(field.good)) << field.field;
        for (const Json& value : field.absurd) {
            try {
                field.read(value);
                ADD_FAILURE() << field.field << " took " << value.dump();
            } catch (const engine::OutOfRange& damage) {
                EXPECT_EQ(damage.field(), field.field) << value.dump();
            }
        }
    }
}

TEST(ReplyRanges, APromotionOfMoreThanTenTimesAsManyChipsAgainIsRefused)
{
    const auto percentageFor = [](double promoChips) {
        return ProductService::readCatalogue(product("promoChips", promoChips), "USD")
            .chipProducts.at(0)
            .promotion->promoPercentageIncrease;
    };
    EXPECT_EQ(percentageFor(50'000), 400U);
    EXPECT_EQ(percentageFor(110'000), 1'000U);
    EXPECT_EQ(percentageFor(9'000), 0U);
    for (const double absurd : {110'010.0, 1e12}) {
        try {
            percentageFor(absurd);
            ADD_FAILURE() << "took " << absurd;
        } catch (const engine::OutOfRange& damage) {
            EXPECT_EQ(damage.field(), "promoPercentageIncrease");
        }
    }
}

TEST(ReplyRanges, AListLongerThanAnyScreenShowsIsRefusedWhole)
{
    const auto products = [](std::size_t count) {
        Json list = Json::array();
        for (std::size_t index = 0; index < count; ++index) {
            list.push(product("productId", "chips_" + std::to_string(index))["chipProducts"][0]);
        }
        return Json::object({{"chipProducts", list}});
    };
    EXPECT_EQ(ProductService::readCatalogue(products(100), "USD").chipProducts.size(), 100U);
    EXPECT_THROW(ProductService::readCatalogue(products(101), "USD"), engine::OutOfRange);
}

TEST(ReplyRanges, ListsOfRejectedAddressesAreRefusedByTheirCounts)
{
    const auto refusedAs = [](const std::function<void()>& read) {
        try {
            read();
        } catch (const engine::OutOfRange& damage) {
            return damage.field();
        }
        return std::string("nothing");
    };
    const auto listOf = [](std::size_t count, const Json& item) {
        Json list = Json::array();
        for (std::size_t index = 0; index < count; ++index) {
            list.push(item);
        }
        return list;
    };
    const Json rejection = Json::object({{"email", "a@b"}, {"resultCode", "INVALID_ADDRESS"}});
    const auto answer = [&](std::size_t rejections) {
        return Json::object({{"successful", 0}, {"rejections", listOf(rejections, rejection)}});
    };
    EXPECT_EQ(EmailInvitationsResult(answer(1'000)).rejections().size(), 1'000U);
    EXPECT_EQ(refusedAs([&] { EmailInvitationsResult{answer(1'001)}; }), "rejections");
}

TEST(ReplyRanges, ACountThatAPushLeavesOutIsNoneWaiting)
{
    const GiftingPlayerCollectionStatusMessage status(Json::object({{"collectionsRemainingForCurrentPeriod", 2}}));
    EXPECT_EQ(status.collectionsRemainingForCurrentPeriod, 2U);
    EXPECT_EQ(status.giftsWaitingToBeCollected, 0U);
    EXPECT_EQ(status.appToUserGiftsWaitingToBeCollected, 0);
    EXPECT_THROW(GiftingPlayerCollectionStatusMessage{Json()}, engine::Error);
}

}
