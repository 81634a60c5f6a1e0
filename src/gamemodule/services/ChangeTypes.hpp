#pragma once

#include "engine/container/MessageBus.hpp"
#include "engine/core/Error.hpp"
#include "engine/core/Text.hpp"

#include <cstdint>
#include <optional>

namespace reelhaven {

struct Change;

/// A change of a type that the game does not know. A newer server can send one that this game does without, and it
/// would come again each time the changes were asked for, so it is passed over and not taken for damage.
class UnknownChangeType final : public engine::Error {
public:
    using Error::Error;

    std::string typeName() const override { return "reelhaven::UnknownChangeType"; }
};

/// Reads one table change with the operation of ChangeReader for its type. A change of the table's history whose type
/// only animates is passed over. Throws UnknownChangeType for a change of a type that it does not know, an Error for
/// one with unusable details, and engine::OutOfRange for one with a number that makes no sense, and has then dispatched
/// nothing and kept the own seat.
void readChange(const Change& change, const engine::MessageBus& bus, engine::OptionalText ownPlayerId,
                std::optional<std::uint32_t>& ownSeat);

}
