#pragma once

#include "gamemodule/popups/ProfileCardPopup.hpp"

namespace reelhaven {

/// The card of a player at the table, with a button to become buddies and one to send a gift.
class RHPlayerProfileInGamePopup final : public ProfileCardPopup {
public:
    /// The highest rank comes two levels later here than on the player's own card.
    static constexpr LevelRank LEVEL_RANKS[]{
        {"Millionaire", 26, "medal_millionaire"},
        {"Royalty", 12, "medal_royalty"},
        {"High Roller", 10, "medal_highroller"},
        {"Shark", 8, "medal_shark"},
        {"Rookie", 6, "medal_rookie"},
        {"Beginner", 1, "medal_beginner"},
    };

    void setup() override;
    void init(const std::string& playerId);

    /// The buddy mediator's two answers, which may come in either order.
    void onPlayerDetailsLoaded(const PlayerDetails& details) override;
    void onPlayerGiftableLoaded(bool giftable);

protected:
    Descriptor getDescriptor() const override;
    std::span<const LevelRank> levelRanks() const override { return LEVEL_RANKS; }
    void showRecord(const engine::Json& record) override;

private:
    void onAddBuddy();
    void onSendGift();
    void updateGiftButton();

    std::string _playerId;
    bool _isCurrentPlayer = false;
    bool _isBuddy = false;
    bool _canReceiveGift = false;
};

}
