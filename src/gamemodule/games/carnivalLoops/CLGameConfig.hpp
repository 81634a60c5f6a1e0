#pragma once

#include "gamemodule/games/common/WheelMachineConfig.hpp"

namespace reelhaven {

/// The configuration of Carnival Loops.
struct CLGameConfig final : WheelMachineConfig {
    CLGameConfig();
};

}
