#include "infrastructure/gifting/Gifts.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"
#include "infrastructure/util/RangeTable.hpp"

namespace reelhaven {

namespace {

constexpr engine::Range GIFT_FIELDS[]{
    // A gift is of chips, never a debt, and no gift is worth a fortune.
    {.field = "amount", .lowest = 0, .highest = 1e12},
    {.field = "reward", .lowest = 0, .highest = 1e12},
    // Instants up to the year 2100. One long past is no harm: the gift has expired, the period is over. The old
    // form's expiry stays the text that the server wrote, which the list sorts and ages as it is.
    {.field = "expiryEpochSecond", .lowest = 0, .highest = 4.1e9},
    // The old form's text is of milliseconds, and a server may write one far off for a gift that does not expire: one
    // past the year 2286 is damage all the same.
    {.field = "expiry", .lowest = 0, .highest = 1e13},
    {.field = "endOfGiftingPeriod", .lowest = 0, .highest = 4.1e12},
    // More gifts than a list can scroll through in a sitting are damage.
    {.field = "gifts", .lowest = 0, .highest = 500, .whole = true},
    // The counters of the collection status are of gifts too.
    {.field = "collectionsRemainingForCurrentPeriod", .lowest = 0, .highest = 500, .whole = true},
    {.field = "giftsWaitingToBeCollected", .lowest = 0, .highest = 500, .whole = true},
    {.field = "appToUserGiftsWaitingToBeCollected", .lowest = 0, .highest = 500, .whole = true},
};

}

const RangeTable GIFT_RANGES = GIFT_FIELDS;

namespace {

/// An expiry in the text that the server wrote. One that holds a number must hold an instant of the range; one that
/// holds none is a gift whose expiry is not known.
std::string expiryTextOf(const engine::Json& gift)
{
    std::string expiry = gift["expiry"].text();
    rangeOf(GIFT_RANGES, "expiry").checkedIfNumber(engine::textToNumber(expiry));
    return expiry;
}

}

Gift Gift::fromObject(const engine::Json& object)
{
    return {.giftId = object["giftId"].textOr(""),
            .sendingPlayerId = object["sender"].textOr(""),
            .expiryMillis = expiryTextOf(object),
            .acknowledged = object["acknowledged"].truthy()};
}

AppToUserGift AppToUserGift::fromObject(const engine::Json& object, const std::string& contentUrl)
{
    const bool old = !object["promoId"].isNone();
    const engine::Json& gameType = object["gameType"];
    return {.promoId = object[old ? "promoId" : "id"].textOr(""),
            .gameType = gameType.textOr(""),
            .expiryMillis =
                old ? expiryTextOf(object)
                    : engine::numberToText(checkedMemberIfGiven(GIFT_RANGES, object, "expiryEpochSecond") * 1000),
            .amount = checkedMemberIfGiven(GIFT_RANGES, object, "amount"),
            .title = object[old ? "title" : "name"].textOr(""),
            .description = object["description"].textOr(""),
            .type = old ? GIFT_TYPE_OLD : GIFT_TYPE_NEW,
            .avatarUrl =
                contentUrl + "images/top-bar/" + (gameType.isText() ? "game-" + gameType.text() : "logo") + ".png"};
}

double secondsUntilExpiry(std::string_view expiryMillis)
{
    return (engine::textToNumber(expiryMillis) - engine::epochMillis()) / 1000;
}

}
