#pragma once

#include "engine/display/Color.hpp"
#include "games/trellion/components/Font.hpp"

#include <memory>
#include <string_view>

namespace reelhaven {

struct IGameConfig;

/// What a machine chooses of the how-to-play popup.
struct HowToPlayStyle {
    std::unique_ptr<IGameConfig> (*config)();
    /// Drawn for the right side. It is stretched to the screen's height, unless it is repeated.
    std::string_view pillar;
    bool pillarFlipLeft;
    bool pillarRepeatY;
    Font font;
    double textOffsetY;
    engine::Color colorBackground;
    engine::Color colorRoundedRect;
    engine::Color colorWinlineDots;
    double winlineThickness;
};

}
