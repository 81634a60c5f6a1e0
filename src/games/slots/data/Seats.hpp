#pragma once

#include "engine/core/Numbers.hpp"

namespace reelhaven {

inline constexpr std::size_t SEAT_COUNT = 11;

/// A seat number from the server as an index, or none if the table has no such seat.
inline std::optional<std::size_t> seatIndex(double seatNumber)
{
    return engine::checkedIndex(seatNumber, SEAT_COUNT);
}

}
