#include "gamemodule/popups/RHOrvaneLoginErrorPopup.hpp"

#include "gamemodule/data/RHColours.hpp"
#include "gamemodule/popups/GameLayers.hpp"

namespace reelhaven {

using namespace PopupLayers;

Descriptor RHOrvaneLoginErrorPopup::getDescriptor() const
{
    static constexpr DescriptorLayer DESCRIPTOR[]{
        boxed("bg", TYPE_SCALE9, "frame_box", FRAME_BOX),
        line("title", FRAME_TITLE, 46, GOLD, "LOGIN FAILED"),
        paragraph(TEXT, FRAME_MESSAGE, 32, RHColours::WHITE),
        button(BUTTON, "btn_green", FRAME_BUTTON),
    };
    return DESCRIPTOR;
}

}
