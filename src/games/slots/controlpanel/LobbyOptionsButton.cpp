/*
 * Fills the lobby's radial menu with the sound switch and, to its right, an entry that opens the
 * support popup.
 */
#include "games/slots/controlpanel/LobbyOptionsButton.hpp"

#include "games/trellion/popups/PopupManager.hpp"

namespace reelhaven {

LobbyOptionsButton::LobbyOptionsButton()
    : RadialMenuPanel("button_settings_in_lobby")
{
    addSoundEntry("home_sound_on_in_lobby", "home_sound_off_in_lobby");
    addEntry("supportButton", "home_support_in_lobby",
             [] { PopupManager::getInstance().addPopup(PopupManager::SUPPORT); });
}

}
