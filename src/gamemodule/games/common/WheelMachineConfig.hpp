#pragma once

#include "games/slots/config/IGameConfig.hpp"
#include "games/trellion/resources/GameArea.hpp"

namespace reelhaven {

/// What Lucky Dials and Carnival Loops share: their cells keep their size on a 4:3 screen and move apart instead.
struct WheelMachineConfig : IGameConfig {
    explicit WheelMachineConfig(SlotFamilyEnum machine)
        : IGameConfig(machine)
    {
        symbolVerticalGap = GameArea::is4to3AspectRatio() ? 50 : 17;
        winlineFxAnimationScale = 0.7;
    }
};

}
