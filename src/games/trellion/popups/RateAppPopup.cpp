/*
 * Lays out a question with two buttons, of which one just closes the popup and the other calls the
 * virtual `rateNow`, so a subclass changes the answer without connecting the button again.
 */
#include "games/trellion/popups/RateAppPopup.hpp"

#include "games/trellion/popups/PopupLayers.hpp"

namespace reelhaven {
namespace {

using namespace PopupLayers;

constexpr std::string_view BUTTON_LATER = "button_later";
constexpr std::string_view BUTTON_RATE_NOW = "button_rate_now";

// The buttons span 242 to 502 and 522 to 782, which leaves a gap of 20 about the middle at 512.
constexpr DescriptorLayer DESCRIPTOR[]{
    boxed("bg", TYPE_BACKGROUND, "popup_gradient_bg", {MIDDLE, 384, 720, 320}),
    paragraph("text_popup", {MIDDLE, 334, 620, 150}, 45, INK, "Would you like to rate this app?"),
    button(BUTTON_LATER, "pink", {MIDDLE - 140, 466, 260, BUTTON_HEIGHT}, "LATER"),
    with(button(BUTTON_RATE_NOW, "green", {MIDDLE + 140, 466, 260, BUTTON_HEIGHT}, "RATE NOW"), &DescriptorLayer::color,
         engine::BLACK),
};

}

Descriptor RateAppPopup::getDescriptor() const
{
    return DESCRIPTOR;
}

void RateAppPopup::setup()
{
    Popup::setup();
    closeOn(BUTTON_LATER);
    onTriggered(BUTTON_RATE_NOW, [this] { rateNow(); });
}

}
