#pragma once

#include "engine/core/Json.hpp"

namespace sandbox {

/// Texts and numbers as the fields of a table's wire format, which only differ in their separator.
std::string joined(const engine::Json::Array& fields, std::string_view separator);

template <typename Range>
engine::Json::Array fieldsOf(const Range& values)
{
    return {std::begin(values), std::end(values)};
}

}
