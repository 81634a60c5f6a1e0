/*
 * Builds a command's text from fields joined by bars, with the table and the current game put
 * first, and refuses it whole if a field holds a bar or a line break.
 */
#include "infrastructure/game/GameCommand.hpp"

#include <fmt/core.h>

namespace reelhaven {
namespace {

/// The client never names a game: the server takes the one that is running at the table.
constexpr const char* CURRENT_GAME = "-1";

engine::OptionalText lineFor(const engine::OptionalText& tableId, CommandWords words)
{
    words.insert(words.begin(), {tableId, CURRENT_GAME});
    return commandLineOf(words);
}

}

engine::OptionalText commandLineOf(const CommandWords& words)
{
    std::vector<std::string> fields;
    for (const engine::Json& word : words) {
        fields.push_back(word.textOr(""));
        if (fields.back().find_first_of("|\r\n") != std::string::npos) {
            return std::nullopt;
        }
    }
    return engine::join(fields, "|");
}

engine::OptionalText GameCommand::text() const
{
    engine::OptionalText line = lineFor(tableId, details);
    if (!line || increment == 0) {
        return line;
    }
    // The value is present, since the table id has already passed in the first line. Table 7 with
    // the word BET and increment 12 gives 7|-1|BET, then 7|-1|ACK|12 on a line of its own.
    return *line + "\n" + lineFor(tableId, {"ACK", increment}).value();
}

std::string GameCommand::toString() const
{
    return fmt::format("GameCommand{{_tableId={},_details={},_increment={}}}", tableId.value_or("null"),
                       engine::Json(details).text(), increment);
}

}
