/*
 * Reads numbers from JSON objects and checks each against the range that a table gives for its
 * member. Both readers turn to rangeOf, which returns a reference into the table's own storage, so
 * that storage must outlive its use.
 */
#include "infrastructure/util/RangeTable.hpp"

#include "engine/core/Numbers.hpp"

#include <algorithm>

namespace reelhaven {

const engine::Range& rangeOf(RangeTable table, std::string_view field)
{
    // The first entry wins if a field is listed twice.
    const auto found = std::ranges::find(table, field, &engine::Range::field);
    if (found == table.end()) {
        throw std::logic_error("No range is given for " + std::string(field));
    }
    return *found;
}

double checkedMember(RangeTable table, const engine::Json& object, std::string_view field)
{
    // A null converts to 0, which is no number from the server either.
    const engine::Json& value = object[field];
    return rangeOf(table, field).checked(value.isNone() ? engine::NOT_A_NUMBER : value.number());
}

double checkedMemberIfGiven(RangeTable table, const engine::Json& object, std::string_view field)
{
    const engine::Json& value = object[field];
    // A member left out skips the table, so a range that the table lacks shows only once the
    // member is given.
    return value.isNone() ? engine::NOT_A_NUMBER : rangeOf(table, field).checked(value.number());
}

}
