/*
 * Shows a fixed, localised message with a single OK button, which asks for the player's latest
 * balance and then closes the popup. The texts come from the layout, so no init call is needed.
 */
#include "games/trellion/popups/ErrorTableNotFoundPopup.hpp"

#include "games/trellion/localisation/Language.hpp"
#include "games/trellion/popups/PopupLayers.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {
namespace {

using namespace PopupLayers;

constexpr std::string_view BUTTON_OK = "button_ok";

constexpr DescriptorLayer DESCRIPTOR[]{
    boxed("bg", TYPE_BACKGROUND, "popup_bg", {MIDDLE, 410, 740, 420}),
    picture("emblem", "emblem_search", MIDDLE, 196),
    line("text_title", {MIDDLE, 320, 650, 80}, 50, HEADING, T(Language::ERR_CONNECT_TO_TABLE_TITLE)),
    with(paragraph("text_text", {MIDDLE, 424, 620, 130}, 32, INK, T(Language::ERR_CONNECT_TO_TABLE_MESSAGE)),
         &DescriptorLayer::rowSpacing, 1.1),
    button(BUTTON_OK, "pink", {MIDDLE, 544, 260, BUTTON_HEIGHT}, T(Language::OK), 36),
};

}

Descriptor ErrorTableNotFoundPopup::getDescriptor() const
{
    return DESCRIPTOR;
}

void ErrorTableNotFoundPopup::setup()
{
    Popup::setup();
    // A plain closeOn would skip the balance request, so the button has a handler of its own.
    onTriggered(BUTTON_OK, [this] { onOk(); });
}

void ErrorTableNotFoundPopup::onOk()
{
    // The popup does not wait for the balance: it closes right after asking.
    Services::playerService().requestLatestBalance();
    close();
}

}
