#include "infrastructure/gifting/Gifts.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"
#include "infrastructure/util/RangeTable.hpp"

#include <cmath>
#include <limits>

namespace reelhaven {

namespace {

constexpr engine::Range GIFT_FIELDS[]{
    // A gift is of chips, never a debt, and no gift is worth a fortune.
    {.field = "amount", .lowest = 0, .highest = 1e12},
    {.field = "reward", .lowest = 0, .highest = 1e12},
    // Expiries up to the year 2100. One however long past is no harm: the gift has expired, and the list leaves it out.
    // The old form's expiry stays the text that the server wrote, which the list sorts and ages as it is.
    {.field = "expiryEpochSecond", .lowest = -std::numeric_limits<double>::max() / 1000, .highest = 4.1e9},
    // The old form's text is of milliseconds, and a server may write one far off for a gift that does not expire: one
    // past the year 2286 would arm a wait beyond any clock, and is damage all the same.
    {.field = "expiry", .lowest = -std::numeric_limits<double>::max(), .highest = 1e13},
    {.field = "endOfGiftingPeriod", .lowest = 0, .highest = 4.1e12},
};

/// The text of an expiry that is no number: such a gift never expires.
constexpr std::string_view UNKNOWN_EXPIRY = "NaN";

}

const RangeTable GIFT_RANGES = GIFT_FIELDS;

namespace {

/// An expiry in the text that the server wrote. One that holds a number outside the range is as unknown as one that
/// holds none: the gift is listed, and the rest of the list with it.
std::string expiryTextOf(const engine::Json& gift)
{
    std::string expiry = gift["expiry"].text();
    const double instant = engine::textToNumber(expiry);
    return std::isnan(instant) || rangeOf(GIFT_RANGES, "expiry").holds(instant) ? expiry : std::string(UNKNOWN_EXPIRY);
}

std::string newExpiryTextOf(const engine::Json& gift)
{
    const double seconds =
        gift["expiryEpochSecond"].isNone() ? engine::NOT_A_NUMBER : gift["expiryEpochSecond"].number();
    return rangeOf(GIFT_RANGES, "expiryEpochSecond").holds(seconds) ? engine::numberToText(seconds * 1000)
                                                                    : std::string(UNKNOWN_EXPIRY);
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
            .expiryMillis = old ? expiryTextOf(object) : newExpiryTextOf(object),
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
