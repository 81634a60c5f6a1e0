#pragma once

#include "engine/container/MessageBus.hpp"
#include "engine/core/Text.hpp"

#include <cstdint>
#include <optional>

namespace reelhaven {

struct Change;

/// Reads one table change with the operation of ChangeReader for its type. A change of the table's history whose type
/// only animates is passed over. Throws an Error for a change of an unknown type or with unusable details, and
/// engine::OutOfRange for one with a number that makes no sense, and has then dispatched nothing and kept the own seat.
void readChange(const Change& change, const engine::MessageBus& bus, engine::OptionalText ownPlayerId,
                std::optional<std::uint32_t>& ownSeat);

}
