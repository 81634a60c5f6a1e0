#pragma once

#include "engine/core/Range.hpp"
#include "infrastructure/game/Change.hpp"

#include <functional>

namespace reelhaven {

/// The "changes" text of a status document: five lines about the table, then one for each change, all with their
/// fields separated by tabs. Reading a line that the text lacks throws an Error, and reading a number that makes no
/// sense throws engine::OutOfRange.
class GameStatusChangesText {
public:
    explicit GameStatusChangesText(std::string_view text);

    /// NaN if the line is not a number.
    double balance() const;
    std::uint32_t increment() const;
    std::vector<std::string> allowedActions() const;
    std::optional<GameTimeout> timeout() const;

    /// Told of each change that is left out because its increment makes no sense, with the number of changes kept
    /// before it.
    using LeftOut = std::function<void(const engine::OutOfRange&, std::size_t kept)>;

    /// Copies of the pattern, each with the increment, the type and the details of its line. A change whose increment
    /// makes no sense has no place among the others, and is left out alone.
    std::vector<Change> changes(const Change& pattern, const LeftOut& leftOut = {}) const;

private:
    enum Line : std::size_t { GAME, BALANCE, INCREMENT, ALLOWED_ACTIONS, TIMEOUT, FIRST_CHANGE };

    const std::string& line(Line position) const;

    std::vector<std::string> _lines;
};

}
