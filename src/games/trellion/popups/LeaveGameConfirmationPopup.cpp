/*
 * Describes a question card with YES to the right of the centre and NO to the left, 40 pixels
 * apart.
 */
#include "games/trellion/popups/LeaveGameConfirmationPopup.hpp"

#include "games/trellion/popups/PopupLayers.hpp"

namespace reelhaven {

using namespace PopupLayers;

Descriptor LeaveGameConfirmationPopup::getDescriptor() const
{
    constexpr Box CARD{MIDDLE, 384, 680, 340};
    static constexpr DescriptorLayer DESCRIPTOR[]{
        // Background and frame share one box, so they stay aligned when CARD changes.
        boxed(BG, TYPE_BACKGROUND, "confirmation_popup_bg_grey", CARD),
        boxed(FRAME, TYPE_FRAME, "confirmation_popup_frame_stripey", CARD),
        paragraph(TEXT, {MIDDLE, 330, 580, 160}, 36, INK, PLACEHOLDER),
        button(BUTTON_YES, "buttons green", {MIDDLE + 140, 476, 240, BUTTON_HEIGHT}, "YES"),
        button(BUTTON_NO, "buttons red", {MIDDLE - 140, 476, 240, BUTTON_HEIGHT}, "NO"),
    };
    return DESCRIPTOR;
}

}
