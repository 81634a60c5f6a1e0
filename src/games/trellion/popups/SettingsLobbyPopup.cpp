/*
 * Lays out the lobby's settings popup and adds a way back to the switches that SoundSwitchesPopup
 * drives. The layers use the button names of that base class, which is how its listeners and marks
 * reach them. Back closes this popup alone, while the red button closes the popup of type SETTINGS
 * as well.
 */
#include "games/trellion/popups/SettingsLobbyPopup.hpp"

#include "games/trellion/popups/PopupLayers.hpp"
#include "games/trellion/popups/PopupManager.hpp"

namespace reelhaven {

using namespace PopupLayers;

namespace {

constexpr std::string_view BUTTON_BACK = "button_back";

}

Descriptor SettingsLobbyPopup::getDescriptor() const
{
    constexpr Box CARD{MIDDLE, 384, 520, 460};
    constexpr std::string_view SWITCH = "HUD/popup_settings/lobby_settings_popup_button_close_orange.png";
    // The rows are 100 apart, and each switch takes the y of its label plus 2: music 324 and 326,
    // sound effects 424 and 426, chat bubbles 524 and 526.
    static constexpr DescriptorLayer DESCRIPTOR[]{
        boxed("background", TYPE_BACKGROUND, "HUD/popup_login/popup_gradient_bg.png", CARD),
        boxed("frame", TYPE_FRAME, "HUD/popup_genericAssets/coloured_border.png", CARD),
        line("text_settings", {MIDDLE, 224, 400, 76}, 46, HEADING, "SETTINGS"),
        leftAligned(line("text_chatbubbles", {456, 524, 288, 60}, 34, INK, "CHAT BUBBLES")),
        leftAligned(line("text_soundeffects", {456, 424, 288, 60}, 34, INK, "SOUND EFFECTS")),
        leftAligned(line("text_music", {456, 324, 288, 60}, 34, INK, "MUSIC")),
        iconButton(BUTTON_CHAT_BUBBLES, "HUD/popup_genericAssets/button_green_tick.png", {664, 526, 96, BUTTON_HEIGHT}),
        iconButton(BUTTON_MUSIC, SWITCH, {664, 326, 96, BUTTON_HEIGHT}),
        iconButton(BUTTON_SOUND, SWITCH, {664, 426, 96, BUTTON_HEIGHT}),
        cornerButton(BUTTON_BACK, "HUD/popup_genericAssets/popup_button_back_purple.png", CARD.topLeft()),
        cornerButton(BUTTON_CLOSE, "HUD/popup_genericAssets/button_red_close.png", CARD.topRight()),
    };
    return DESCRIPTOR;
}

void SettingsLobbyPopup::setup()
{
    SoundSwitchesPopup::setup();
    closeOn(BUTTON_BACK);
    onTriggered(BUTTON_CLOSE, [this] {
        // The other popup goes first, so that nothing in this handler runs after close() on this
        // one.
        PopupManager::getInstance().closePopupByType(PopupManager::SETTINGS);
        close();
    });
}

}
