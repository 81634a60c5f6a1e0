#include "gamemodule/popups/RHRecommendedUpdatePopup.hpp"

#include "gamemodule/data/RHColours.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "games/trellion/popups/PopupLayers.hpp"
#include "infrastructure/forceupdate/ClientUpgradeMessage.hpp"
#include "infrastructure/messages/StartUpMessages.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {
namespace {

using namespace PopupLayers;

constexpr std::string_view BUTTON_UPDATE = "button_update";
constexpr std::string_view BUTTON_LATER = "button_later";

constexpr DescriptorLayer DESCRIPTOR[]{
    card("background", {MIDDLE, 410, 660, 420}),
    picture("emblem", "emblem_update", MIDDLE, 196),
    line("title", {MIDDLE, 320, 560, 76}, 48, HEADING, T(Language::NEW_UPDATE_TITLE)),
    paragraph("message", {MIDDLE, 424, 540, 130}, 30, RHColours::BLACK, T(Language::NEW_RECOMMENDED_VERSION_AVAILABLE)),
    button(BUTTON_UPDATE, "green", {MIDDLE + 140, 544, 260, BUTTON_HEIGHT}, T(Language::NEW_UPDATE_BUTTON)),
    button(BUTTON_LATER, "pink", {MIDDLE - 140, 544, 260, BUTTON_HEIGHT},
           T(Language::NEW_RECOMMNDED_VERSION_DOWNLOAD_LATER)),
};

}

Descriptor RHRecommendedUpdatePopup::getDescriptor() const
{
    return DESCRIPTOR;
}

void RHRecommendedUpdatePopup::setup()
{
    Popup::setup();
    onTriggered(BUTTON_UPDATE, [] { Services::dispatcher().dispatch(StartClientUpgradeMessage{}); });
    onTriggered(BUTTON_LATER, [this] {
        Services::dispatcher().dispatch(BootstrapSuccessEnterLobby{});
        close();
    });
}

}
