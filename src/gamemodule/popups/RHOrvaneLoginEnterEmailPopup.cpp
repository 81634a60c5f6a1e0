/*
 * Lays out the e-mail step of the login inside the frame that the password step also uses.
 */
#include "gamemodule/popups/RHOrvaneLoginEnterEmailPopup.hpp"

#include "gamemodule/popups/GameLayers.hpp"
#include "games/trellion/localisation/Language.hpp"

namespace reelhaven {

using namespace PopupLayers;

Descriptor RHOrvaneLoginEnterEmailPopup::getDescriptor() const
{
    static constexpr DescriptorLayer DESCRIPTOR[]{
        // The two corner buttons take their places from this same FRAME_BOX, so they move with the
        // frame if it changes. Close is at the upper right and back at the upper left.
        boxed("bg", TYPE_IMAGE, "frame_box", FRAME_BOX),
        line("displayname_text", FRAME_PROMPT, 44, GOLD, T(Language::ACCOUNT_ENTER_YOUR_EMAIL)),
        textBox(TEXTBOX_EMAIL, FRAME_INPUT, T(Language::EMAIL)),
        button(BUTTON_NEXT, "btn_green", FRAME_BUTTON, "NEXT"),
        cornerButton(BUTTON_CLOSE, "close", FRAME_BOX.topRight(), 30),
        cornerButton(BUTTON_BACK, "arrow_button", FRAME_BOX.topLeft(), 30),
    };
    return DESCRIPTOR;
}

}
