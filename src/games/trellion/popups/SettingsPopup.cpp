/*
 * Shows a menu of three buttons, each of which asks PopupManager for another popup. The layer
 * table and the listeners in setup() are tied together by the button names alone, so a name has to
 * be the same in both.
 */
#include "games/trellion/popups/SettingsPopup.hpp"

#include "games/trellion/popups/PopupLayers.hpp"
#include "games/trellion/popups/PopupManager.hpp"

namespace reelhaven {
namespace {

using namespace PopupLayers;

constexpr std::string_view BUTTON_CLOSE = "button_close";
constexpr std::string_view BUTTON_FOLLOW_US = "button_follow_us";
constexpr std::string_view BUTTON_SUPPORT = "button_support";
constexpr std::string_view BUTTON_SETTINGS = "button_settings";

constexpr Box CARD{MIDDLE, 384, 520, 460};

// The three buttons are 100 apart, at 326, 426 and 526. The table lives at namespace scope and so
// outlasts each call of getDescriptor().
constexpr DescriptorLayer DESCRIPTOR[]{
    boxed("bg", TYPE_BACKGROUND, "popup_gradient_bg.png", CARD),
    boxed("frame", TYPE_FRAME, "coloured_border.png", CARD),
    cornerButton(BUTTON_CLOSE, "button_red_close", CARD.topRight()),
    button(BUTTON_FOLLOW_US, "button_settings_blue_followus", {MIDDLE, 526, 400, BUTTON_HEIGHT}, "FOLLOW US"),
    button(BUTTON_SUPPORT, "button_support_blue", {MIDDLE, 426, 400, BUTTON_HEIGHT}, "SUPPORT"),
    button(BUTTON_SETTINGS, "button_blue_settings", {MIDDLE, 326, 400, BUTTON_HEIGHT}, "SETTINGS"),
    line("text_title", {MIDDLE, 224, 400, 76}, 46, HEADING, "LOBBY MENU"),
};

}

Descriptor SettingsPopup::getDescriptor() const
{
    return DESCRIPTOR;
}

void SettingsPopup::setup()
{
    Popup::setup();
    closeOn(BUTTON_CLOSE);
    // None of these handlers closes the menu or captures it; they only add the popup that was
    // chosen.
    onTriggered(BUTTON_FOLLOW_US, [] { PopupManager::getInstance().addPopup(PopupManager::FOLLOW_US); });
    onTriggered(BUTTON_SUPPORT, [] { PopupManager::getInstance().addPopup(PopupManager::SUPPORT); });
    onTriggered(BUTTON_SETTINGS, [] { PopupManager::getInstance().addPopup(PopupManager::SETTINGS_LOBBY); });
}

}
