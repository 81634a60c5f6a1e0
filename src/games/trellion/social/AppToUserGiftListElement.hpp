#pragma once

#include "games/trellion/social/GiftRow.hpp"
#include "infrastructure/gifting/Gifts.hpp"

namespace reelhaven {

/// A gift from the game.
class AppToUserGiftListElement final : public GiftRow {
public:
    AppToUserGiftListElement(std::size_t index, const AppToUserGift& gift);

    const AppToUserGift& gift() const { return _gift; }

    /// The server's newer word on the same gift: its title, description and expiry, and what collecting it asks for.
    void setGift(const AppToUserGift& gift);

private:
    void buildParts() override;
    void onExpired() override;
    void onRenewed() override;
    void onCollected(const GiftReward& reward);
    void onFailed();

    AppToUserGift _gift;
    TextFieldPtr _description;
    RowButtonPtr _collectButton;
};

}
