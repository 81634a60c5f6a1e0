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

    /// Both give a gift that has a row its newer values, and leave the sorting to the caller.
    void addGift(const AppToUserGift& gift);
    void addGift(const Gift& gift);

    /// The server's whole list of the gifts that are there to collect. A row whose gift it leaves out goes, unless the
    /// player is at it (see `GiftRow::listed`).
    void updateGifts(const GiftLists& gifts);

    void addBonusGift(double secondsRemaining);

    /// A buddy who has a row is named afresh.
    void addBuddies(const Buddies& buddies);

    /// A buddy's row follows the name, and goes when the player is a buddy no more.
    void updateBuddy(const BuddyPtr& buddy);

    /// At 0 the gifts of other players are blocked.
    void setGiftsRemainingToCollectToday(int count);

    void sortElements();

    /// Also those that the server no longer lists.
    void removeCollectedOrExpiredGifts();

private:
    std::size_t chapterOf(const SocialListElement& row) const override;

    /// The id is a gift's, or for a row for sending the player's. Null if there is no such row.
    GiftRow* find(GiftRow::Kind kind, const std::string& id) const;

    int _giftsRemainingToCollect = 0;
};

}
