#pragma once

#include "engine/core/Promise.hpp"
#include "games/trellion/popups/PopupManager.hpp"

namespace reelhaven {

/// A new display name as the player typed it, sent before the server has said whether it takes it.
struct NameChange {
    std::string name;
    /// Settles with the server's answer, which may come after the popup has closed.
    engine::Promise<> stored;
};

/// The game's popup stack: it makes the game's own popup for each type that has one.
class RHPopupManager final : public PopupManager {
public:
    static constexpr std::string_view HOW_TO_PLAY = "HOW_TO_PLAY";
    static constexpr std::string_view LEVELUP_POPUP = "LEVEL_UP_POPUP";
    static constexpr std::string_view KICKED_NOTIFICATION = "KICKED_NOTIFICATION";
    static constexpr std::string_view CHANGE_PLAYER_AVATAR = "CHANGE_PLAYER_AVATAR";

    /// The profile popups tell the lobby of a change through the manager.
    static constexpr engine::EventType<NameChange> NAME_CHANGED{"name_changed"};
    static constexpr engine::EventType<> PICTURE_CHANGED{"picture_changed"};

    static void setup() { engine::make<RHPopupManager>(); }

protected:
    PopupPtr createPopup(std::string_view type) override;
};

}
