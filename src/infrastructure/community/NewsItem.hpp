#pragma once

#include "engine/core/Json.hpp"
#include "engine/core/Numbers.hpp"

namespace reelhaven {

/// News about the player, such as an achievement or a new level.
struct NewsItem {
    static constexpr std::string_view NEWS_ITEM_TYPE_NORMAL_POST = "normalNewsItem";
    static constexpr std::string_view NEWS_ITEM_TYPE_ACHIEVEMENT = "achievementNewsItem";
    static constexpr std::string_view NEWS_ITEM_TYPE_LEVEL = "levelNewsItem";
    static constexpr std::string_view NEWS_ITEM_TYPE_TROPHY = "trophyNewsItem";
    static constexpr std::string_view NEWS_ITEM_TYPE_TABLE_INVITE = "tableInviteNewsItem";

    /// What the body lacks is none.
    static NewsItem fromObject(const engine::Json& body);

    engine::OptionalText text;
    engine::Json parameters;

    /// One of the constants; none for a kind of news that the client does not know.
    engine::OptionalText type;

    /// For an achievement, its id.
    engine::OptionalText image;
    engine::OptionalText playerId;
    double delay = engine::NOT_A_NUMBER;
    engine::OptionalText gameType;
    engine::OptionalText shortMessageText;
    engine::Json shortMessageParameters;
    engine::OptionalText title;
    engine::OptionalText postedAchievementTitleText;
    engine::OptionalText postedAchievementTitleLink;
    engine::OptionalText postedAchievementActionText;
    engine::OptionalText postedAchievementActionLink;
};

}
