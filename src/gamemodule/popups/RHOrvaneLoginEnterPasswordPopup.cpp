/*
 * Lays out the password step on the same frame, prompt, input and button boxes as the e-mail step,
 * so the form keeps its place between the two.
 */
#include "gamemodule/popups/RHOrvaneLoginEnterPasswordPopup.hpp"

#include "gamemodule/popups/GameLayers.hpp"
#include "games/trellion/localisation/Language.hpp"

namespace reelhaven {

using namespace PopupLayers;

Descriptor RHOrvaneLoginEnterPasswordPopup::getDescriptor() const
{
    // BUTTON_FORGOT remains in the layout under its inherited name but is hidden, so the player
    // sees only submit, close and back.
    static constexpr DescriptorLayer DESCRIPTOR[]{
        boxed("bg", TYPE_IMAGE, "frame_box", FRAME_BOX),
        line("displayname_text", FRAME_PROMPT, 44, GOLD, T(Language::ACCOUNT_ENTER_YOUR_PASSWORD)),
        textBox(TEXTBOX_PASS, FRAME_INPUT, T(Language::PASSWORD)),
        button(BUTTON_SUBMIT, "btn_green", FRAME_BUTTON, T(Language::ACCOUNT_SUBMIT)),
        cornerButton(BUTTON_CLOSE, "red close", FRAME_BOX.topRight(), 30),
        cornerButton(BUTTON_BACK, "arrow_button", FRAME_BOX.topLeft(), 30),
        hidden(iconButton(BUTTON_FORGOT, "red", {MIDDLE, 472, 260, 66})),
    };
    return DESCRIPTOR;
}

}
