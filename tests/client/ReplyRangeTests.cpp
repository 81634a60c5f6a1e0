/*
 * Feeds damaged numbers to a reader of gift replies and expects a refusal that names the field,
 * then checks what a push with missing counts reads as. A table row joins a field to its reader,
 * one good value and several absurd ones, so another reader can be covered by adding a row.
 */
#include "engine/core/Range.hpp"
#include "infrastructure/gifting/GiftingPushMessages.hpp"
#include "infrastructure/gifting/Gifts.hpp"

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

void readAppGift(std::string_view field, const Json& value)
{
    // The other members are valid, so a refusal can come only from the field that is replaced.
    Json gift = Json::object({{"id", "welcome"}, {"amount", 2'500}, {"expiryEpochSecond", 1'900'000'000}});
    AppToUserGift::fromObject(gift.set(field, value), "");
}

/// The same damage as in play: a number below nothing, one beyond any, and a text.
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
        of("amount", readAppGift, 2'500, CHIPS_DAMAGE),
    };
    for (const Field& field : fields) {
        EXPECT_NO_THROW(field.read(field.good)) << field.field;
        for (const Json& value : field.absurd) {
            try {
                field.read(value);
                // Reached only when the reader accepted the value. The failure is not fatal, so
                // the remaining values are still tried.
                ADD_FAILURE() << field.field << " took " << value.dump();
            } catch (const engine::OutOfRange& damage) {
                EXPECT_EQ(damage.field(), field.field) << value.dump();
            }
        }
    }
}

TEST(ReplyRanges, ACountThatAPushLeavesOutIsNoneWaiting)
{
    const GiftingPlayerCollectionStatusMessage status(Json::object({{"collectionsRemainingForCurrentPeriod", 2}}));
    EXPECT_EQ(status.collectionsRemainingForCurrentPeriod, 2U);
    EXPECT_EQ(status.giftsWaitingToBeCollected, 0U);
    EXPECT_EQ(status.appToUserGiftsWaitingToBeCollected, 0);
    // Counts may be missing from an object, but a message without an object is refused.
    EXPECT_THROW(GiftingPlayerCollectionStatusMessage{Json()}, engine::Error);
}

}
