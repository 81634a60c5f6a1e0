/*
 * Works out the derived fields of two messages while they are built.
 */
#include "games/slots/commands/TableCommands.hpp"

namespace reelhaven {

// bigWin reads the member winType, because the parameter has been moved from by then. This relies
// on winType being declared before bigWin.
BetSettledCommand::BetSettledCommand(double balance, engine::OptionalText type,
                                     std::optional<std::vector<WinningLineData>> lines)
    : newBalance(balance)
    , winType(std::move(type))
    , bigWin(winType && winType->starts_with(WinningLineData::BIG))
    , winDetails(std::move(lines))
{
    if (winDetails) {
        for (const WinningLineData& line : *winDetails) {
            totalWinAmount += line.amount;
        }
    }
}

// Rounds at the first decimal: 12.34 becomes 12.3 and 0.25 becomes 0.3.
ScatterBonusMessage::ScatterBonusMessage(double amount)
    : _bonusAmount(engine::roundHalfUp(amount * 10) / 10)
{
}

}
