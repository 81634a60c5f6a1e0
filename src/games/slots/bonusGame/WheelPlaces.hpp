/*
 * Gives one row per seat in each table, and the same index means the same seat throughout, so the
 * rows of all the tables have to keep one order.
 */
#pragma once

#include "engine/display/Geometry.hpp"
#include "games/slots/data/Seats.hpp"

#include <array>

// Where each seat stands around the bonus wheel, clockwise from the upper right, in design units from the middle of the
// screen.
namespace reelhaven::WheelPlaces {

using Positions = std::array<engine::Point, SEAT_COUNT>;

struct ArrowLocation {
    engine::Point position;
    double degrees;
};

inline constexpr engine::Point CHAIR{17, -40};

inline constexpr Positions GIZMO_POSITIONS{{
    {345, -274},
    {390, -135},
    {405, 3},
    {370, 141},
    {270, 279},
    {15, 324},
    {-235, 279},
    {-340, 141},
    {-375, 3},
    {-360, -135},
    {-300, -274},
}};

inline constexpr Positions GIZMO_POSITIONS_4_IPAD{{
    {345, -274},
    {350, -135},
    {362, 3},
    {350, 141},
    {270, 279},
    {15, 324},
    {-235, 279},
    {-313, 141},
    {-325, 3},
    {-313, -135},
    {-300, -274},
}};

// The degrees grow clockwise, with y pointing down: 0 at the far right, 90 at the bottom, 180 at
// the far left.
inline constexpr std::array<ArrowLocation, SEAT_COUNT> ARROW_LOCATIONS{{
    {{133, -192}, -30},
    {{211, -109}, -30},
    {{238, -11}, 0},
    {{211, 81}, 30},
    {{123, 151}, 60},
    {{0, 182}, 90},
    {{-123, 151}, 120},
    {{-211, 81}, 150},
    {{-238, -11}, 180},
    {{-211, -109}, 210},
    {{-132, -192}, 210},
}};

// Each board stands 13 above its place in GIZMO_POSITIONS and further out: 105 to the right on the
// right side, 145 to the left on the left. The bottom one is 140 to the left.
inline constexpr Positions SCOREBOARD_POSITIONS{{
    {450, -287},
    {495, -148},
    {510, -10},
    {475, 128},
    {375, 266},
    {-125, 311},
    {-380, 266},
    {-485, 128},
    {-520, -10},
    {-505, -148},
    {-445, -287},
}};

// Each y is 12 more than in the table above, and x is held between -445 and 450.
inline constexpr Positions SCOREBOARD_POSITIONS_4_IPAD{{
    {450, -275},
    {450, -136},
    {450, 2},
    {450, 140},
    {375, 278},
    {-125, 323},
    {-380, 278},
    {-445, 140},
    {-445, 2},
    {-445, -136},
    {-445, -275},
}};

}
