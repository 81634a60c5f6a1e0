#pragma once

#include "games/trellion/mediators/BuddyEvent.hpp"
#include "games/trellion/social/ChapteredList.hpp"
#include "games/trellion/social/GiftRow.hpp"
#include "infrastructure/gifting/Gifts.hpp"

namespace reelhaven {

/// The timed bonus, the game's gifts, other players' gifts, and then the buddies to send one to, by name.
class GiftList final : public ChapteredList {
public:
    enum Section : std::size_t { COLLECT_GIFTS, SEND_GIFTS };

    GiftList();

    /// Both ignore a gift that has a row, and leave the sorting to the caller.
    void addGift(const AppToUserGift& gift);
    void addGift(const Gift& gift);

    void addBonusGift(double secondsRemaining);
    void addBuddies(const Buddies& buddies);

    /// At 0 the gifts of other players are blocked.
    void setGiftsRemainingToCollectToday(int count);

    void sortElements();
    void removeCollectedOrExpiredGifts();

private:
    std::size_t chapterOf(const SocialListElement& row) const override;

    /// The id is a gift's, or for a row for sending the player's. Null if there is no such row.
    GiftRow* find(GiftRow::Kind kind, const std::string& id) const;

    int _giftsRemainingToCollect = 0;
};

}
