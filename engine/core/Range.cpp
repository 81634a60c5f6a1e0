/*
 * Tests a number against a field's bounds and returns it unchanged or throws an error naming the
 * field.
 */
#include "engine/core/Range.hpp"

#include "engine/core/Numbers.hpp"

#include <cmath>

namespace engine {

// The base is initialised first, so the message reads field before it is moved away.
OutOfRange::OutOfRange(std::string field, double value, std::source_location origin)
    : Error(field + " is out of range: " + numberToText(value), origin)
    , _field(std::move(field))
    , _value(value)
{
}

bool Range::holds(double value) const
{
    // With whole set, 3.0 passes and 3.5 does not.
    return std::isfinite(value) && value >= lowest && value <= highest && (!whole || std::trunc(value) == value);
}

double Range::checkedIfNumber(double value) const
{
    return std::isnan(value) ? value : checked(value);
}

double Range::checked(double value) const
{
    if (!holds(value)) {
        throw OutOfRange(std::string(field), value);
    }
    return value;
}

}
