#pragma once

#include "games/trellion/popups/PopupLayers.hpp"

// The records that several of the game's own popups have in common.
namespace reelhaven::PopupLayers {

/// The picture "frame_box". Its button sits on the lower edge, so a popup without one has no gap.
inline constexpr Box FRAME_BOX{MIDDLE, 374, 690, 410};
inline constexpr Box FRAME_TITLE{MIDDLE, 262, 540, 76};
inline constexpr Box FRAME_MESSAGE{MIDDLE, 400, 540, 180};
inline constexpr Box FRAME_BUTTON{MIDDLE, 556, 260, BUTTON_HEIGHT};

/// The two steps of the account log-in.
inline constexpr Box FRAME_PROMPT{MIDDLE, 300, 540, 76};
inline constexpr Box FRAME_INPUT{MIDDLE, 400, 540, 56};

/// The label leaves room for the picture's icon.
constexpr DescriptorLayer loginButton(std::string_view name, std::string_view asset, double centreX, double centreY,
                                      std::string_view text)
{
    return with(button(name, asset, {centreX, centreY, 280, BUTTON_HEIGHT}, text),
                &DescriptorLayer::addHorizontalPadding, LabelPadding{72, 20});
}

}
