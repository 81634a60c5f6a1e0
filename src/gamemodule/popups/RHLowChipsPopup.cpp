/*
 * Lays out the low-chips prompt on a patterned card with a single button to buy chips.
 */
#include "gamemodule/popups/RHLowChipsPopup.hpp"

#include "games/trellion/localisation/Language.hpp"
#include "games/trellion/popups/PopupLayers.hpp"

namespace reelhaven {

Descriptor RHLowChipsPopup::getDescriptor() const
{
    using namespace PopupLayers;
    // The card reaches down to 384 + 240 = 624, and the button ends at 590, so 34 remain below it.
    static constexpr Box CARD{MIDDLE, 384, 680, 480};
    static constexpr DescriptorLayer DESCRIPTOR[]{
        panel("background", "social_slice", SOCIAL_SLICE_GRID, CARD),
        upperOrnament("pattern_on_left", "corner_pattern", PATTERN_SIZE, CARD),
        lowerOrnament("pattern_on_right", "corner_pattern", PATTERN_SIZE, CARD),
        picture("picture", "lowonchips", MIDDLE, 338),
        button(BUTTON_BUY, "button_low_on_chips", {MIDDLE, 552, 355, 76}, T(Language::LOW_ON_CHIPS_BUY_CHIPS), 35),
    };
    return DESCRIPTOR;
}

}
