/*
 * Reads the body of a pushed news event into a NewsItem, translating the server's word for the
 * kind of news into the client's type by a fixed table.
 */
#include "infrastructure/community/NewsItem.hpp"

namespace reelhaven {
namespace {

// A new kind needs a row here as well as its constant, or its items arrive without a type.
constexpr std::pair<std::string_view, std::string_view> TYPE_MAP[] = {
    {"NEWS", NewsItem::NEWS_ITEM_TYPE_NORMAL_POST},
    {"ACHIEVEMENT", NewsItem::NEWS_ITEM_TYPE_ACHIEVEMENT},
    {"LEVEL", NewsItem::NEWS_ITEM_TYPE_LEVEL},
    {"TROPHY", NewsItem::NEWS_ITEM_TYPE_TROPHY},
    {"TABLE_INVITE", NewsItem::NEWS_ITEM_TYPE_TABLE_INVITE},
};

// "LEVEL" gives "levelNewsItem". The match is exact, and an unlisted kind gives none.
engine::OptionalText typeOf(const std::string& kind)
{
    for (const auto& [knownKind, type] : TYPE_MAP) {
        if (knownKind == kind) {
            return std::string(type);
        }
    }
    return std::nullopt;
}

// A blank value becomes none, so a reader of these fields need only test whether there is a text.
engine::OptionalText unlessEmpty(const engine::Json& value)
{
    return value.truthy() ? value.optionalText() : std::nullopt;
}

}

NewsItem NewsItem::fromObject(const engine::Json& body)
{
    // The full text and the short one each come from their own nested object, with the parameters
    // that belong to them. The fields must stay in the order of their declaration, as designated
    // initializers require.
    return {.text = body["news"]["message"].optionalText(),
            .parameters = body["news"]["parameters"],
            .type = typeOf(body["type"].text()),
            .image = body["image"].optionalText(),
            .playerId = body["playerId"].optionalText(),
            .delay = body["delay"].number(),
            .gameType = body["gameType"].optionalText(),
            .shortMessageText = body["shortDescription"]["message"].optionalText(),
            .shortMessageParameters = body["shortDescription"]["parameters"],
            .title = body["title"].optionalText(),
            .postedAchievementTitleText = unlessEmpty(body["postedAchievementTitleText"]),
            .postedAchievementTitleLink = unlessEmpty(body["postedAchievementTitleLink"]),
            .postedAchievementActionText = unlessEmpty(body["postedAchievementActionText"]),
            .postedAchievementActionLink = unlessEmpty(body["postedAchievementActionLink"])};
}

}
