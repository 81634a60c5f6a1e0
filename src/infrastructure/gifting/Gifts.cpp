#include "infrastructure/gifting/Gifts.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"

namespace reelhaven {

AppToUserGift AppToUserGift::fromObject(const engine::Json& object, const std::string& contentUrl)
{
    const bool old = !object["promoId"].isNone();
    const engine::Json& gameType = object["gameType"];
    return {.promoId = object[old ? "promoId" : "id"].textOr(""),
            .gameType = gameType.textOr(""),
            .expiryMillis =
                old ? object["expiry"].text() : engine::numberToText(object["expiryEpochSecond"].number() * 1000),
            .amount = object["amount"].number(),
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
