#pragma once

#include "infrastructure/game/Change.hpp"

// The table's changes as the game reads them, for the targets that come upon changes.
namespace fuzzing {

/// Reads the change with the table's decoders, as the player "p1" on the seat given, and gives the seat that the change
/// leaves as the player's own. A refusal must be an engine::Error, and a refused change must have dispatched nothing.
std::optional<std::uint32_t> readChange(const reelhaven::Change& change, std::optional<std::uint32_t> ownSeat);

}
