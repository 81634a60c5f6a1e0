#pragma once

#include "engine/display/Geometry.hpp"

#include <cstdint>

namespace reelhaven {

/// A seat's running totals after one collected scatter symbol.
struct WheelData {
    std::uint32_t seatNumber = 0;
    std::uint32_t wheelsNum = 0;
    double bonusAmount = 0;
    engine::Point wheelPos;
    bool isMe = false;
};

}
