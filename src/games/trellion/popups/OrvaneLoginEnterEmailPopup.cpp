/*
 * Handles the e-mail step of the log-in: next opens the password step on top, back returns to the
 * guest prompt, and close ends them all.
 */
#include "games/trellion/popups/OrvaneLoginEnterEmailPopup.hpp"

#include "games/trellion/components/TextBox.hpp"
#include "games/trellion/popups/PopupManager.hpp"

namespace reelhaven {

void OrvaneLoginEnterEmailPopup::setup()
{
    Popup::setup();
    onTriggered(BUTTON_NEXT, [] { PopupManager::getInstance().addPopup(PopupManager::ENTER_ORVANE_PLAYER_PASS); });
    // The qualified call bypasses the override below, which would close the guest prompt as well.
    onTriggered(BUTTON_BACK, [this] { Popup::close(); });
    closeOn(BUTTON_CLOSE);
}

std::string OrvaneLoginEnterEmailPopup::email() const
{
    return component<TextBox>(TEXTBOX_EMAIL).text();
}

void OrvaneLoginEnterEmailPopup::close()
{
    Popup::close();
    PopupManager::getInstance().closePopupByType(PopupManager::ENTER_ORVANE_PLAYER_EMAIL);
    PopupManager::getInstance().closePopupByType(PopupManager::LOGIN_GUEST);
}

}
