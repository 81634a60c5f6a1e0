#include "games/trellion/social/SocialParts.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/buddy/PlayerBuddies.hpp"
#include "infrastructure/buddy/RelationshipStatusEnum.hpp"
#include "infrastructure/facebook/RequestDialogResponseParser.hpp"
#include "infrastructure/gifting/Gifts.hpp"

#include <gmock/gmock.h>

namespace reelhaven {

namespace {

using testing::ElementsAre;

TEST(SocialTexts, NamesAreCapitalisedAndCut)
{
    for (const auto& [name, shown] :
         {std::pair("jo  ann", "Jo  Ann "), std::pair("abcdefghijklmnop", "Abcdefghijklmnop "),
          std::pair("abcdefghijklmnopq", "Abcdefghijklmnopq..."),
          std::pair("abcdefghijklmnop rst", "Abcdefghijklmnop Rst "),
          std::pair("анастасия щербакова", "Анастасия Щербако..."), std::pair("", " ")}) {
        EXPECT_EQ(formatPlayerName(name), shown);
    }
}

TEST(SocialTexts, CountdownsStopAtZero)
{
    EXPECT_EQ(formatCountdown(3725.9), "01:02:05");
    EXPECT_EQ(formatCountdown(360'000), "100:00:00");
    EXPECT_EQ(formatCountdown(-61), "00:00:00");
}

TEST(PlayerBuddies, EachRecountReversesTheRequestsAndThoseAtATable)
{
    PlayerBuddies buddies;
    for (const std::string id : {"A", "B", "C", "D", "E", "F"}) {
        buddies.addBuddy({.playerId = id,
                          .location = id == "B" || id == "E" ? std::optional(PlayerLocation{}) : std::nullopt,
                          .relationshipType = id == "A" || id == "D" ? "INVITATION_RECEIVED" : "FRIEND"});
    }
    buddies.updateBuddiesCounts();
    EXPECT_THAT(buddies.buddyIds(), ElementsAre("D", "A", "E", "B", "C", "F"));
    buddies.updateBuddy({.playerId = "stranger"});
    EXPECT_THAT(buddies.buddyIds(), ElementsAre("A", "D", "B", "E", "C", "F"));
    EXPECT_EQ(buddies.offlineBuddiesCount(), 2);
}

TEST(AppToUserGift, IsReadInTheNewFormWithoutAPromotionId)
{
    const auto gift = AppToUserGift::fromObject(
        engine::Json::parse(R"({"promoId": null, "id": "7", "name": "Hi", "expiryEpochSecond": 1800000000})"), "c/");
    EXPECT_EQ(gift.type, AppToUserGift::GIFT_TYPE_NEW);
    EXPECT_THAT((std::vector{gift.giftId(), gift.title, gift.expiryMillis, gift.avatarUrl}),
                ElementsAre("7", "Hi", "1800000000000", "c/images/top-bar/logo.png"));
}

TEST(RequestDialogResponseParser, TakesOnlyIndexedRecipients)
{
    EXPECT_THAT(RequestDialogResponseParser::extractFacebookUserIds(
                    R"({"to[0]": "a", "request": "b", "to[]": "c", "to[1": "d", "to[12]": "e"})"),
                ElementsAre("a", "e"));
}

TEST(RelationshipStatus, IsReadInAnyCaseAndComparedExactly)
{
    EXPECT_EQ(valueOf<RelationshipStatusEnum>("friend"), RelationshipStatusEnum::FRIEND);
    EXPECT_FALSE(isRelationshipType(RelationshipStatusEnum::FRIEND, "friend"));
    EXPECT_THROW(valueOf<RelationshipStatusEnum>("foe"), OrvaneError);
}

}

}
