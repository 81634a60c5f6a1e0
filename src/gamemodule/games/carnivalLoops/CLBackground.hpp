#pragma once

#include "gamemodule/games/common/WheelMachineBackground.hpp"

namespace reelhaven {

/// The fairground of Carnival Loops.
class CLBackground final : public WheelMachineBackground {
public:
    CLBackground();
};

}
