#pragma once

#include "games/trellion/popups/PopupManager.hpp"

namespace reelhaven {

/// The game's popup stack: it makes the game's own popup for each type that has one.
class RHPopupManager final : public PopupManager {
public:
    static constexpr std::string_view HOW_TO_PLAY = "HOW_TO_PLAY";
    static constexpr std::string_view LEVELUP_POPUP = "LEVEL_UP_POPUP";
    static constexpr std::string_view KICKED_NOTIFICATION = "KICKED_NOTIFICATION";
    static constexpr std::string_view CHANGE_PLAYER_AVATAR = "CHANGE_PLAYER_AVATAR";

    /// The profile popups tell the lobby of a change through the manager. The data is the new display name.
    static constexpr engine::EventType<std::string> NAME_CHANGED{"name_changed"};
    static constexpr engine::EventType<> PICTURE_CHANGED{"picture_changed"};

    static void setup() { engine::make<RHPopupManager>(); }

protected:
    PopupPtr createPopup(std::string_view type) override;
};

}
