/*
 * Shows one localised message in a frame without buttons and closes itself on a timer started in
 * setup.
 */
#include "gamemodule/popups/KickedNotificationPopup.hpp"

#include "engine/core/Loop.hpp"
#include "gamemodule/data/RHColours.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "games/trellion/popups/PopupLayers.hpp"

namespace reelhaven {
namespace {

using namespace PopupLayers;

constexpr engine::Seconds SHOWN_FOR{5};

constexpr DescriptorLayer DESCRIPTOR[]{
    picture("background", "frame_box", MIDDLE, 384),
    paragraph("message", {MIDDLE, 384, 500, 260}, 42, RHColours::WHITE, T(Language::ERR_NO_LONGER_PLAYING_AT_TABLE)),
};

}

Descriptor KickedNotificationPopup::getDescriptor() const
{
    return DESCRIPTOR;
}

void KickedNotificationPopup::setup()
{
    Popup::setup();
    // The timer hangs on the popup's lifetime, so it does not fire for a popup that has already
    // gone.
    after(lifetime(), SHOWN_FOR, [this] { close(); });
}

}
