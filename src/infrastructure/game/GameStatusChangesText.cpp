#include "infrastructure/game/GameStatusChangesText.hpp"

#include "engine/core/Error.hpp"
#include "engine/core/Range.hpp"
#include "infrastructure/game/Chips.hpp"

#include <algorithm>
#include <cmath>

namespace reelhaven {
namespace {

/// What the lines above the changes may say and still make sense. A number outside its range is damage.
constexpr struct {
    engine::Range balance;
    engine::Range increment;
    engine::Range changeIncrement;
    engine::Range initialTime;
    engine::Range remainingTime;
} RANGES{
    .balance = {.field = "balance", .lowest = 0, .highest = MOST_CHIPS},
    // The commands acknowledge it as a signed 32-bit number. It is read as a whole number, cut toward zero.
    .increment = {.field = "increment", .lowest = 0, .highest = 2147483647},
    // A change's increment is one that a document reaches, and is acknowledged the same way. It is a number of its
    // own, which may have a fraction.
    .changeIncrement = {.field = "change's increment", .lowest = 0, .highest = 2147483647},
    // A table counts down a race or a pick for some seconds; none of its shows waits for anything near ten minutes.
    // What remains is below 0 once the countdown has run out before the document was written.
    .initialTime = {.field = "time-out's initial time", .lowest = 0, .highest = 600'000},
    .remainingTime = {.field = "time-out's remaining time", .lowest = -600'000, .highest = 600'000},
};

std::vector<std::string> fieldsOf(std::string_view line)
{
    return engine::split(line, "\t");
}

/// A field that holds no number is read as the status text's rules say; one that holds a number must make sense.
std::int32_t millisAt(const std::vector<std::string>& fields, std::size_t position, const engine::Range& range)
{
    return position < fields.size() ? engine::toInt32(range.checkedIfNumber(engine::textToNumber(fields[position])))
                                    : 0;
}

}

GameStatusChangesText::GameStatusChangesText(std::string_view text)
    : _lines(engine::split(text, "\n"))
{
    for (std::string& each : _lines) {
        each = engine::replaceFirst(each, "\r", "");
    }
}

double GameStatusChangesText::balance() const
{
    return RANGES.balance.checkedIfNumber(engine::textToNumber(line(BALANCE)));
}

std::uint32_t GameStatusChangesText::increment() const
{
    return engine::toUint32(RANGES.increment.checkedIfNumber(std::trunc(engine::textToNumber(line(INCREMENT)))));
}

std::vector<std::string> GameStatusChangesText::allowedActions() const
{
    return line(ALLOWED_ACTIONS).empty() ? std::vector<std::string>() : fieldsOf(line(ALLOWED_ACTIONS));
}

std::optional<GameTimeout> GameStatusChangesText::timeout() const
{
    const auto fields = fieldsOf(line(TIMEOUT));
    if (fields.size() < 2) {
        return std::nullopt;
    }
    return GameTimeout{.type = fields[0],
                       .initialTime = millisAt(fields, 1, RANGES.initialTime),
                       .remainingTime = millisAt(fields, 2, RANGES.remainingTime)};
}

std::vector<Change> GameStatusChangesText::changes(const Change& pattern, const LeftOut& leftOut) const
{
    std::vector<Change> list;
    for (std::size_t position = FIRST_CHANGE; position < _lines.size(); ++position) {
        // A blank line, as after a closing line break, is no change: read as one of increment 0 it would stop the
        // walk for unprocessed changes at the end of the list and hide every real change before it.
        if (engine::trimmed(_lines[position]).empty()) {
            continue;
        }
        const auto fields = fieldsOf(_lines[position]);
        double increment = engine::NOT_A_NUMBER;
        try {
            increment = RANGES.changeIncrement.checkedIfNumber(engine::textToNumber(fields[0]));
        } catch (const engine::OutOfRange& damage) {
            if (leftOut) {
                leftOut(damage, list.size());
            }
            continue;
        }
        Change& change = list.emplace_back(pattern);
        change.increment = increment;
        if (fields.size() > 1) {
            change.type = fields[1];
            change.details.assign(fields.begin() + 2, fields.end());
        }
    }
    // A last change below one before it is the sequencing's to handle: a change already handled hides those before
    // it.
    return list;
}

const std::string& GameStatusChangesText::line(Line position) const
{
    if (position >= _lines.size()) {
        throw engine::Error("The status text has fewer than five lines");
    }
    return _lines[position];
}

}
