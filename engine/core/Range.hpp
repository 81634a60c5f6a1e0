#pragma once

#include "engine/core/Error.hpp"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A value from outside that is well formed but makes no sense, such as a spin time of weeks or a stake of 0. It is
/// damage like a document that cannot be read: what it would have set is kept as it was, and the state is asked for
/// again.
class OutOfRange final : public Error {
public:
    OutOfRange(std::string field, double value, std::source_location origin = std::source_location::current());

    const std::string& field() const { return _field; }
    /// The value that made no sense, for a warning that names the field in its own words.
    double value() const { return _value; }
    std::string typeName() const override { return "engine::OutOfRange"; }

private:
    std::string _field;
    double _value;
};

/// The values of one field from outside that make sense, both bounds included. A reader keeps its fields' ranges
/// together in one table, so that what it accepts can be read in one place.
struct Range {
    std::string_view field;
    double lowest = 0;
    double highest = 0;
    /// Counts, indices, levels and the like.
    bool whole = false;

    /// Finite, within the bounds and, where asked, whole.
    bool holds(double value) const;

    /// The value, if the range holds it. Otherwise throws OutOfRange, naming the field.
    double checked(double value) const;

    /// As `checked`, but NaN, which a reader's own rules give for a field that holds no number, passes as it is.
    double checkedIfNumber(double value) const;

    std::int64_t checkedWhole(double value) const { return static_cast<std::int64_t>(checked(value)); }

    /// A number of milliseconds as a time span.
    std::chrono::milliseconds checkedMillis(double value) const
    {
        return std::chrono::milliseconds(static_cast<std::int64_t>(checked(value)));
    }
};

}
