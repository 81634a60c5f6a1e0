/*
 * Shows a fixed update notice whose single button dispatches a message to start the client's
 * upgrade.
 */
#include "gamemodule/popups/RHForceUpdatePopup.hpp"

#include "gamemodule/data/RHColours.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "games/trellion/popups/PopupLayers.hpp"
#include "infrastructure/forceupdate/ClientUpgradeMessage.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {
namespace {

using namespace PopupLayers;

constexpr std::string_view BUTTON_UPDATE = "button_update";

constexpr DescriptorLayer DESCRIPTOR[]{
    card("background", {MIDDLE, 410, 660, 420}),
    picture("emblem", "emblem_update", MIDDLE, 196),
    line("title", {MIDDLE, 320, 560, 76}, 48, HEADING, T(Language::NEW_UPDATE_TITLE)),
    paragraph("message", {MIDDLE, 424, 540, 130}, 30, RHColours::BLACK, T(Language::NEW_UPDATE_MESSAGE)),
    button(BUTTON_UPDATE, "light_blue", {MIDDLE, 544, 280, BUTTON_HEIGHT}, T(Language::NEW_UPDATE_BUTTON)),
};

}

Descriptor RHForceUpdatePopup::getDescriptor() const
{
    return DESCRIPTOR;
}

void RHForceUpdatePopup::setup()
{
    Popup::setup();
    // The handler leaves the popup in place, so a player who comes back without updating can tap
    // the button again. It captures nothing of the popup, as the dispatcher is reached through
    // Services.
    onTriggered(BUTTON_UPDATE, [] { Services::dispatcher().dispatch(StartClientUpgradeMessage{}); });
}

}
