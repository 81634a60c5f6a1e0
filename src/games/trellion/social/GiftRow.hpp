#pragma once

#include "games/trellion/social/SocialListElement.hpp"

namespace reelhaven {

/// What the rows of the gift list share: their order, the chips that fly from a button, and sending a gift.
class GiftRow : public SocialListElement {
public:
    /// In the order of the list.
    enum class Kind { Bonus, FromGame, FromPlayer, Send };

    /// The gift of the row has been collected or has expired, and so makes room for the next one.
    static constexpr engine::EventType<> SPENT{"gift_row_spent", engine::Bubbles::Yes};

    Kind kind() const { return _kind; }

    /// Empty in a row for sending.
    const std::string& giftId() const { return _giftId; }

    bool collected() const { return _collected; }
    bool expired() const { return _expired; }

    /// False while the server's newest list leaves the gift out. Such a row stays only while it is in the player's
    /// hands, waiting for an answer or offering a gift back, and goes when the tab is shown again.
    bool listed() const { return _listed; }
    void setListed(bool listed) { _listed = listed; }

protected:
    /// How the amount is written over the flying chips.
    struct AmountStyle {
        engine::Point box{200, 50};
        int fontSize = 30;
        bool autoScale = false;
    };

    GiftRow(Kind kind, std::size_t index, std::string title, std::string giftId, std::string playerId = {});

    /// Calls `onExpired` when the time comes, if the row has been shown and its gift is still there to collect. A newer
    /// expiry takes the place of the one before, and one still ahead calls `onRenewed` on a row that had expired.
    void watchExpiry(std::string_view expiryMillis);
    virtual void onExpired() {}
    virtual void onRenewed() {}
    void markCollected();

    /// Shows the game's icon for an avatar, and gives the title one line of 390 by 40.
    void showAsGiftFromGame();

    /// Blocks the button and turns the wait ring over it.
    void startWaiting(Node& button);

    /// The button sends a gift to the row's player, and is enabled as the buddy mediator says.
    RowButtonPtr addSendButton(engine::Point slot);

    /// Without an amount the chips fly alone.
    void addChipAnimation(Node& button, std::optional<double> amount, const AmountStyle& style);

private:
    void onAttached() override;

    Kind _kind;
    std::string _giftId;
    bool _collected = false;
    bool _expired = false;
    bool _listed = true;
    engine::Handle _expiry;
};

}
