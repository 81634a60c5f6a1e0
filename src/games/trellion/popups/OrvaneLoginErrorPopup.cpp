/*
 * Shows the reason for a failed log-in with an OK button, and runs the caller's callback once the
 * popup has closed.
 */
#include "games/trellion/popups/OrvaneLoginErrorPopup.hpp"

#include "games/trellion/popups/PopupLayers.hpp"

namespace reelhaven {

using namespace PopupLayers;

Descriptor OrvaneLoginErrorPopup::getDescriptor() const
{
    constexpr Box CARD{MIDDLE, 384, 640, 340};
    static constexpr DescriptorLayer DESCRIPTOR[]{
        boxed("bg", TYPE_BACKGROUND, "popup_gradient_bg", CARD),
        boxed("frame", TYPE_FRAME, "coloured_border", CARD),
        paragraph(TEXT, {MIDDLE, 334, 540, 170}, 32, INK),
        button(BUTTON, "green", {MIDDLE, 476, 260, BUTTON_HEIGHT}),
    };
    return DESCRIPTOR;
}

void OrvaneLoginErrorPopup::setup()
{
    Popup::setup();
    addElements();
}

void OrvaneLoginErrorPopup::addElements()
{
    // The descriptor gives the button no label, so the text is set here, where a subclass can
    // replace it.
    setText(BUTTON, "OK");
    closeOn(BUTTON);
}

void OrvaneLoginErrorPopup::init(std::string_view reason, std::function<void()> callback)
{
    setText(TEXT, reason);
    _callback = std::move(callback);
}

void OrvaneLoginErrorPopup::close()
{
    Popup::close();
    // The member is emptied before the call, so the callback runs once even if it leads back into
    // close().
    if (const auto callback = std::exchange(_callback, nullptr)) {
        callback();
    }
}

}
