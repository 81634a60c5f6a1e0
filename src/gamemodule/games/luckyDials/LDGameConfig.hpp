#pragma once

#include "gamemodule/games/common/WheelMachineConfig.hpp"

namespace reelhaven {

/// The configuration of Lucky Dials.
struct LDGameConfig final : WheelMachineConfig {
    LDGameConfig();
};

}
