/*
 * Lays out the purchase feedback and leaves the wiring to the base class. The title, message and
 * button carry no text here; only their places, sizes and colours are set.
 */
#include "gamemodule/popups/RHGetChipsFeedbackPopup.hpp"

#include "gamemodule/popups/GameLayers.hpp"

namespace reelhaven {

Descriptor RHGetChipsFeedbackPopup::getDescriptor() const
{
    using namespace PopupLayers;
    static constexpr DescriptorLayer DESCRIPTOR[]{
        picture("background", "frame_box", FRAME_BOX.centreX, FRAME_BOX.centreY),
        line(TITLE, FRAME_TITLE, 50, GOLD),
        paragraph(MESSAGE, {MIDDLE, 376, 580, 140}, 28, engine::WHITE),
        picture("coins_left", "coins_left", 254, 530),
        picture("coins_right", "coins_right", 770, 530),
        button(BUTTON_OK, "button_confirm", FRAME_BUTTON, {}, 30),
    };
    return DESCRIPTOR;
}

}
