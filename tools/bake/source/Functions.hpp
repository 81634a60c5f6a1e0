#pragma once

#include "tools/bake/source/Expression.hpp"

#include <vector>

namespace bake {

/// Calls one of the functions that expressions may use. Angles are in degrees.
Value callFunction(std::string_view name, const std::vector<Value>& arguments);

}
