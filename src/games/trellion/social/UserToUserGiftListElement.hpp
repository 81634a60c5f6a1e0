#pragma once

#include "games/trellion/social/GiftRow.hpp"
#include "infrastructure/gifting/Gifts.hpp"

namespace reelhaven {

/// A gift from another player, taken as a fixed or a mystery amount. The row then offers to send one back.
class UserToUserGiftListElement final : public GiftRow {
public:
    UserToUserGiftListElement(std::size_t index, const Gift& gift);

    /// A gift that has expired or been collected stays blocked.
    void blockGift(bool blocked);

    /// The server's newer word on the same gift: its sender, to whom a gift goes back, and its expiry.
    void setGift(const Gift& gift);

private:
    void buildParts() override;
    std::string formatName(const std::string& name) const override { return formatPlayerName(name); }
    void onExpired() override;
    void onRenewed() override;

    void collect(RowButton& button, const engine::EventType<std::string>& way);
    void onCollected(const GiftReward& reward);
    void onFailed();
    void offerGiftBack();
    void setCollectTouchable(bool touchable);

    /// The period allows no more collections.
    bool _limitReached = false;
    bool _blocked = false;
    RowButtonPtr _fixedButton;
    RowButtonPtr _mysteryButton;
    RowButtonPtr _sendButton;
};

}
