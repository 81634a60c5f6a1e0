#pragma once

#include "engine/core/Json.hpp"
#include "engine/core/Range.hpp"

#include <span>

namespace reelhaven {

/// A reader's ranges, one for each number that it takes, named as the member that carries the number.
using RangeTable = std::span<const engine::Range>;

/// The range that the table gives the field. A table that lacks it is a fault of the reader, not of the data.
const engine::Range& rangeOf(RangeTable table, std::string_view field);

/// The member's number, which must lie in the field's range: a member that is missing or no number is damage too.
double checkedMember(RangeTable table, const engine::Json& object, std::string_view field);

/// As `checkedMember`, for a member that may be left out: none gives NaN.
double checkedMemberIfGiven(RangeTable table, const engine::Json& object, std::string_view field);

}
