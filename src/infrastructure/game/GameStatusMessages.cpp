/*
 * Writes each status message as one line of text in the form `Name{field=value,...}`, where the
 * doubled braces in the formats are how fmt prints a single one.
 */
#include "infrastructure/game/GameStatusMessages.hpp"

#include <fmt/core.h>

namespace reelhaven {

std::string GameStatusMessage::toString() const
{
    return fmt::format("GameStatusMessage{{type={},data={}}}", type, data.text());
}

std::string ErrorMessage::toString() const
{
    return fmt::format("ErrorMessage{{data={}}}", data.text());
}

std::string TablePropertiesMessage::toString() const
{
    return fmt::format("TablePropertiesMessage{{tableProperties={}}}", tableProperties.dump());
}

std::string GameStatusWarnings::toString() const
{
    return fmt::format("GameStatusWarnings{{warningMessage={}}}", warningMessage);
}

std::string GameStatusChangesMessage::toString() const
{
    std::vector<std::string> texts;
    // A missing list is read as an empty one here, so the loop needs no check of its own. The loop
    // keeps the copy that value_or returns alive until it ends.
    for (const Change& change : changes.value_or(std::vector<Change>())) {
        texts.push_back(change.toString());
    }
    // `changes=null` stands for a document that could not be read, which keeps it apart from one
    // that was read and holds no changes.
    return fmt::format("GameStatusChangesMessage{{changes={},increment={},isInitialStatus={},isObserver={}}}",
                       changes ? engine::join(texts, ",") : "null", increment, isInitialStatus, isObserver);
}

std::string GameTimeoutMessage::toString() const
{
    return fmt::format("GameTimeoutMessage{{type={},initialTime={},remainingTime={}}}", type,
                       engine::numberToText(initialTime), engine::numberToText(remainingTime));
}

std::string AllowedActionsMessage::toString() const
{
    return fmt::format("AllowedActionsMessage{{allowedActions={},amIPlayer={}}}", engine::join(allowedActions, ","),
                       amIPlayer);
}

}
