/*
 * Lays out a card with a title, a message and one button that closes it. The layout holds no
 * texts, so init has to supply them.
 */
#include "games/trellion/popups/GetChipsFeedbackPopup.hpp"

#include "games/trellion/popups/PopupLayers.hpp"

namespace reelhaven {

Descriptor GetChipsFeedbackPopup::getDescriptor() const
{
    using namespace PopupLayers;
    static constexpr DescriptorLayer DESCRIPTOR[]{
        card("background", {MIDDLE, 384, 680, 360}),
        line(TITLE, {MIDDLE, 262, 580, 60}, 30, engine::BLACK),
        paragraph(MESSAGE, {MIDDLE, 360, 600, 120}, 30, engine::BLACK),
        button(BUTTON_OK, "green", {MIDDLE, 484, 240, BUTTON_HEIGHT}),
    };
    return DESCRIPTOR;
}

void GetChipsFeedbackPopup::setup()
{
    Popup::setup();
    closeOn(BUTTON_OK);
}

void GetChipsFeedbackPopup::init(std::string_view title, std::string_view message)
{
    setText(TITLE, title);
    setText(MESSAGE, message);
    // The button has no label in the layout and gets it here.
    setText(BUTTON_OK, "OK");
}

}
