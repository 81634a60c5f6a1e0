#pragma once

#include "engine/core/Random.hpp"

#include <string>

namespace monkey {

/// The text with one kind of damage: cut short, with wild numbers, without a field, or with a value of another type.
std::string garbled(engine::Random& random, std::string text);

}
