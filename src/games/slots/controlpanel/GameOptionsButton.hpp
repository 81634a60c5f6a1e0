#pragma once

#include "games/slots/controlpanel/RadialMenuPanel.hpp"

namespace reelhaven {

/// The menu at a table: how to play, sound, and back to the lobby. The control panel acts on its events.
class GameOptionsButton final : public RadialMenuPanel {
public:
    static constexpr engine::EventType<> INFO_TRIGGERED{"INFO_TRIGGERED", engine::Bubbles::Yes};
    static constexpr engine::EventType<> LOBBY_TRIGGERED{"LOBBY_TRIGGERED", engine::Bubbles::Yes};

    GameOptionsButton()
        : RadialMenuPanel("button_settings")
    {
        addEntry("infoButton", "home_info", [this] { dispatchEvent(INFO_TRIGGERED); });
        addSoundEntry("home_sound_on", "home_sound_off");
        addEntry("lobbyButton", "home_lobby", [this] { dispatchEvent(LOBBY_TRIGGERED); });
    }
};

}
