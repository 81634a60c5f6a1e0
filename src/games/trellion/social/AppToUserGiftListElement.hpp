#pragma once

#include "games/trellion/social/GiftRow.hpp"
#include "infrastructure/gifting/Gifts.hpp"

namespace reelhaven {

/// A gift from the game.
class AppToUserGiftListElement final : public GiftRow {
public:
    AppToUserGiftListElement(std::size_t index, const AppToUserGift& gift);

private:
    void buildParts() override;
    void onExpired() override;
    void onCollected(const GiftReward& reward);
    void onFailed();

    AppToUserGift _gift;
    TextFieldPtr _description;
    RowButtonPtr _collectButton;
};

}
