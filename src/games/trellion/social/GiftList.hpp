#pragma once

#include "games/trellion/mediators/BuddyEvent.hpp"
#include "games/trellion/social/ChapteredList.hpp"
#include "games/trellion/social/GiftRow.hpp"
#include "infrastructure/gifting/Gifts.hpp"

#include <deque>
#include <unordered_map>
#include <variant>

namespace reelhaven {

/// The timed bonus, the game's gifts, other players' gifts, and then the buddies to send one to, by name. Each section
/// shows its first rows, and the gifts and buddies after them come up as those go.
class GiftList final : public ChapteredList {
public:
    enum Section : std::size_t { COLLECT_GIFTS, SEND_GIFTS };

    /// A period allows a handful of collections, so a hundred gifts are more than a player collects in days, and a
    /// dozen windows to scroll through. Each row that is shown holds a dozen pictures, texts and buttons, watches its
    /// expiry and asks for the sender's gifting status: a week of gifts from thousands of buddies would take seconds
    /// to build and place. The gifts after them, soonest to expire first, come in as these are collected or expire.
    static constexpr std::size_t GIFT_ROWS = 100;

    /// A hundred buddies are a dozen windows of them to scroll through for a name, more than a player reads by finger,
    /// and each row asks for the buddy's gifting status when it is shown.
    static constexpr std::size_t SEND_ROWS = 100;

    GiftList();

    /// The server's whole list of the gifts that are there to collect. A row whose gift it leaves out goes, unless the
    /// player is at it (see `GiftRow::listed`).
    void updateGifts(const GiftLists& gifts);

    void addBonusGift(double secondsRemaining);

    /// A buddy who has a row is named afresh.
    void addBuddies(const Buddies& buddies);

    /// A buddy's row follows the name, and stays when the player is a buddy no more. A player who is no buddy yet has a
    /// row once the store holds them as one.
    void updateBuddy(const BuddyPtr& buddy);

    /// At 0 the gifts of other players are blocked.
    void setGiftsRemainingToCollectToday(int count);

    void sortElements();

    /// Also those that the server no longer lists. The gifts that wait come in to take their places.
    void removeCollectedOrExpiredGifts();

private:
    using AnyGift = std::variant<AppToUserGift, Gift>;

    /// A buddy to send a gift to, in the order given, so that equal names keep their order.
    struct Recipient {
        std::string name;
        std::uint64_t since = 0;
    };

    std::size_t chapterOf(const SocialListElement& row) const override;

    /// Both give a gift that has a row its newer values, and leave the sorting to the caller. A gift that would have
    /// a new row beyond those that the list shows waits. False if it waits.
    bool addGift(const AppToUserGift& gift, bool room);
    bool addGift(const Gift& gift, bool room);

    /// Makes rows for the gifts that wait, as far as there is room for them.
    void bringInWaitingGifts();
    std::size_t giftsInPlay() const;

    /// Makes the buddy one to send a gift to, in the order first given, with the name that the store holds now.
    void takeRecipient(const PlayerDetails& buddy);
    /// Makes the rows of the first buddies by name and drops the others.
    void placeRecipients();

    /// Drops the disposed rows, from the lookup too.
    void forgetDisposed();

    /// The id is a gift's, or for a row for sending the player's. Null if there is no such row.
    GiftRow* find(GiftRow::Kind kind, const std::string& id) const;
    static std::string keyOf(GiftRow::Kind kind, std::string_view id);
    void remember(const RowPtr& row);

    int _giftsRemainingToCollect = 0;
    std::unordered_map<std::string, RowPtr> _rowsByKey;

    /// The gifts of the server's newest list that have no row yet, in its order.
    std::deque<AnyGift> _waitingGifts;

    std::unordered_map<std::string, Recipient> _recipients;
    std::uint64_t _recipientsGiven = 0;

    /// Players whose presence or relationship the list was told of before they were buddies. The names make a player a
    /// buddy without a change of their own, and come with the buddies offline alone, so these are looked at again
    /// whenever the buddies are placed.
    std::unordered_map<std::string, BuddyPtr> _notYetBuddies;
    bool _placementDue = false;
};

}
