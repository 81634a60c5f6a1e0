/*
 * Patches the base store's layout once, on construction, and reports the store's opening for
 * tracking.
 */
#include "gamemodule/popups/RHGetChipsPopup.hpp"

#include "games/trellion/popups/PopupLayers.hpp"
#include "infrastructure/tracking/OrvaneTrackingService.hpp"
#include "infrastructure/tracking/RHOrvaneTrackerEvents.hpp"

namespace reelhaven {

RHGetChipsPopup::RHGetChipsPopup()
{
    static constexpr DescriptorLayer OVERLAY[]{
        {.layerName = TITLE, .remove = true},
        PopupLayers::picture(TITLE, "store_title", PopupLayers::MIDDLE, 68),
        {.layerName = BUTTON_CLOSE, .assetName = "button_close"},
    };
    // The base version is called by name, because this class's own getDescriptor returns
    // _descriptor, which is still empty here.
    _descriptor = overlayDescriptors(GetChipsPopup::getDescriptor(), OVERLAY);
    OrvaneTrackingService::getInstance().trackEvent(RHOrvaneTrackerEvents::CHIP_STORE);
}

}
