#pragma once

#include "engine/core/Json.hpp"
#include "engine/display/Texture.hpp"
#include "gamemodule/popups/GameLayers.hpp"
#include "games/trellion/popups/Popup.hpp"

namespace reelhaven {

struct PlayerDetails;

struct LevelRank {
    std::string_view title;
    int minimumLevel;
    std::string_view medal;
};

/// What the game's two profile popups share: a round picture above the player's balance, buddies and rank. The server
/// and the buddy mediator both tell those figures, and the later answer counts.
class ProfileCardPopup : public Popup {
protected:
    static constexpr std::string_view BACKGROUND = "background";
    static constexpr std::string_view CORNER_RIGHT = "corner_right";
    static constexpr std::string_view BUTTON_CLOSE = "button_close";
    static constexpr std::string_view PICTURE_HOLDER = "picture_holder";
    static constexpr std::string_view PICTURE_RING = "picture_ring";
    static constexpr std::string_view TEXT_BALANCE = "text_balance";
    static constexpr std::string_view TEXT_BUDDIES = "text_buddies";
    static constexpr std::string_view MEDAL = "medal";
    static constexpr std::string_view TEXT_LEVEL = "text_level";
    static constexpr std::string_view TEXT_RANK = "text_rank";

    /// The three figures stand side by side, each under its icon.
    static constexpr double BALANCE_X = PopupLayers::MIDDLE - 205;
    static constexpr double BUDDIES_X = PopupLayers::MIDDLE;
    static constexpr double RANK_X = PopupLayers::MIDDLE + 205;
    static constexpr double FIGURES_Y = 574;

    /// The layers of the card and of the figures, with the subclass's own between the two and on top.
    static std::vector<DescriptorLayer> cardWith(const PopupLayers::Box& card, Descriptor head, Descriptor foot);

    /// From the highest rank down.
    virtual std::span<const LevelRank> levelRanks() const = 0;

    /// Asks the server for these details and the buddy mediator for its record, and shows the player's picture.
    void requestProfile(const std::string& playerId, const std::string& details);
    virtual void showRecord(const engine::Json& record);
    virtual void onPlayerDetailsLoaded(const PlayerDetails& details);
    void showBalance(double balance);

private:
    void showPicture(const engine::TexturePtr& texture);
    void updatePlayerRankByLevel(double level);

    engine::ChildLifetime _requests{lifetime()};
};

}
