/*
 * Declares an overload of toString for each of the listed commands and data records, so that
 * logging code can write the same call whatever it holds and the compiler picks the text from the
 * argument's static type. Each overload takes its record by const reference and returns a new
 * string that belongs to the caller. The overloads share no state here and ask for no order of
 * calls.
 */
#pragma once

#include "gamemodule/commands/BonusGameCommands.hpp"
#include "games/slots/commands/TableCommands.hpp"
#include "games/slots/commands/WheelCommands.hpp"

// The table's records as they are written to the log.
namespace reelhaven {

std::string toString(const PlayerData& record);
std::string toString(const WheelData& record);
std::string toString(const WinningLineData& record);
std::string toString(const GameStartedCommand& record);
std::string toString(const PlayersCommand& record);
std::string toString(const SeatJoinedCommand& record);
std::string toString(const SeatLeftCommand& record);
std::string toString(const SeatKickedCommand& record);
std::string toString(const BetPlacedCommand& record);
std::string toString(const BetFailedCommand& record);
std::string toString(const ReelsSpunCommand& record);
std::string toString(const WheelsCollectedCommand& record);
std::string toString(const BetSettledCommand& record);
std::string toString(const PlayerLevelUpMessage& record);
std::string toString(const WheelUnlockedCommand& record);
std::string toString(const BonusWheelTypeSelectedCommand& record);
std::string toString(const ScatteredWheelsAchievedCommand& record);
std::string toString(const SeatedAtWheelCommand& record);
std::string toString(const BonusRoundWinData& record);
std::string toString(const WheelOfFortuneSpunCommand& record);
std::string toString(const BonusSymbolData& record);
std::string toString(const BonusSymbolsCollectedCommand& record);
std::string toString(const LuckyPositionSelectedCommand& record);
std::string toString(const SelectLuckyPositionsCommand& record);
std::string toString(const GFBonusGameSeatDetails& record);
std::string toString(const GFBonusGameResults& record);
std::string toString(const BonusGameStartedCommand& record);
std::string toString(const SelectLuckyPositionCommand& record);
std::string toString(const BonusRoundResultsCommand& record);
std::string toString(const BonusGameResultsPlayer& record);
std::string toString(const BonusGameResultsCommand& record);
std::string toString(const ScatterBonusMessage& record);
// Entry is nested, and a nested type can be named only where its enclosing class is complete, so
// this line needs the full definition of SelectLuckyPositionsCommand from a header; a forward
// declaration would not do.
std::string toString(const SelectLuckyPositionsCommand::Entry& record);

}
