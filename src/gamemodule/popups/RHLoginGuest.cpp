/*
 * Lays out two login choices side by side with LATER below them. BUTTON_CLOSE stays in the layout
 * but is hidden, at the same centre as LATER, so the player sees three buttons.
 */
#include "gamemodule/popups/RHLoginGuest.hpp"

#include "gamemodule/popups/GameLayers.hpp"

namespace reelhaven {

using namespace PopupLayers;

Descriptor RHLoginGuest::getDescriptor() const
{
    static constexpr DescriptorLayer DESCRIPTOR[]{
        picture("bg", "login_plinth", MIDDLE, 364),
        loginButton(BUTTON_FACEBOOK, "button_connect", MIDDLE - 152, 496, "CONNECT"),
        loginButton(BUTTON_ORVANE, "button_email", MIDDLE + 152, 496, "EMAIL"),
        button(BUTTON_LATER, "button_later", {MIDDLE, 622, 260, BUTTON_HEIGHT}, "LATER"),
        hidden(iconButton(BUTTON_CLOSE, "button_connect", {MIDDLE, 622, 280, BUTTON_HEIGHT})),
    };
    return DESCRIPTOR;
}

}
