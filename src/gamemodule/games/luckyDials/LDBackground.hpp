#pragma once

#include "gamemodule/games/common/WheelMachineBackground.hpp"

namespace reelhaven {

/// The television studio of Lucky Dials.
class LDBackground final : public WheelMachineBackground {
public:
    LDBackground();
};

}
