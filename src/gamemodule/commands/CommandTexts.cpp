/*
 * Turns the game's commands and data records into one-line texts. Every toString overload passes
 * its record's name and fields to describe, which builds the line. Lists go through listOf first,
 * which calls toString again for items that are records, so nested data is written out from the
 * inside to the outside. Nothing here changes a record or keeps a reference to it.
 */
#include "gamemodule/commands/CommandTexts.hpp"

#include "engine/core/Json.hpp"

namespace reelhaven {
namespace {

using engine::Json;

// Writes the fields in the order in which the caller lists them. A LuckyPositionSelectedCommand
// with seat 2 and option 1 becomes "[LuckyPositionSelectedCommand]: seatNumber=2, option=1". The
// list of fields is a temporary of the calling expression, so it may be read here but not stored.
std::string describe(const std::string& name, std::initializer_list<Json::Member> fields)
{
    std::vector<std::string> texts;
    for (const auto& [field, value] : fields) {
        texts.push_back(field + "=" + value.text());
    }
    return "[" + name + "]: " + engine::join(texts, ", ");
}

// Builds a JSON array with one element for each item, in the same order. An empty container gives
// an empty array, so the field still shows up in the text.
template <typename Items>
Json listOf(const Items& items)
{
    Json list = Json::array();
    for (const auto& item : items) {
        // Decided at compile time for each item type. Numbers and strings go in as JSON values,
        // while records such as BonusSymbolData take the other branch. It has to be if constexpr,
        // since the branch not taken would otherwise have to compile as well, and plain values
        // have no toString overload here.
        if constexpr (std::is_constructible_v<Json, decltype(item)>) {
            list.push(item);
        } else {
            // A new record type used in a list needs its own toString overload, or this line does
            // not compile for it.
            list.push(toString(item));
        }
    }
    return list;
}

}

// The labels are written by hand. Renaming a member breaks the build here, but a label that no
// longer fits its member goes unnoticed, and so does a new member that is not added to the list.
std::string toString(const PlayerData& record)
{
    return describe("PlayerData", {{"playerId", record.playerId},
                                   {"playerName", record.playerName},
                                   {"isMe", record.isMe},
                                   {"seatNumber", record.seatNumber},
                                   {"bonusAmount", record.bonusAmount},
                                   {"wheelsCollected", record.wheelsCollected},
                                   {"balance", record.balance},
                                   {"relationshipStatus", record.relationshipStatus},
                                   {"playerLevel", record.playerLevel},
                                   {"isVisible", record.isVisible}});
}

std::string toString(const WheelData& record)
{
    return describe("WheelData", {{"seatNumber", record.seatNumber},
                                  {"wheelsNum", record.wheelsNum},
                                  {"bonusAmount", record.bonusAmount},
                                  {"isMe", record.isMe}});
}

std::string toString(const WinningLineData& record)
{
    return describe("WinningLineData", {{"type", record.type},
                                        {"lineNumber", record.lineNumber},
                                        {"amount", record.amount},
                                        {"numSymbols", record.numSymbols}});
}

std::string toString(const GameStartedCommand&)
{
    // With no fields there is nothing to join, so the text ends after the colon and the space:
    // "[GameStartedCommand]: ".
    return describe("GameStartedCommand", {});
}

std::string toString(const PlayersCommand& record)
{
    return describe("PlayersCommand",
                    {{"players", listOf(record.players)}, {"isInitialRendering", record.isInitialRendering}});
}

std::string toString(const SeatJoinedCommand& record)
{
    // The nested record is converted explicitly, because describe expects JSON values. Its fields
    // use the same commas as the outer ones, so the finished line cannot be split back into fields
    // at the commas.
    return describe("SeatJoinedCommand", {{"playerData", toString(record.playerData)}});
}

std::string toString(const SeatLeftCommand& record)
{
    return describe("SeatLeftCommand", {{"seatNumber", record.seatNumber},
                                        {"newBalance", record.newBalance},
                                        {"isMe", record.isMe},
                                        {"isInitialRendering", record.isInitialRendering}});
}

std::string toString(const SeatKickedCommand& record)
{
    // Unlike the text for SeatLeftCommand, this one has no balance and no mark for the initial
    // rendering.
    return describe("SeatKickedCommand", {{"seatNumber", record.seatNumber}, {"isMe", record.isMe}});
}

std::string toString(const BetPlacedCommand& record)
{
    return describe("BetPlacedCommand",
                    {{"stake", record.stake}, {"numLines", record.numLines}, {"newBalance", record.newBalance}});
}

std::string toString(const BetFailedCommand& record)
{
    // The label insufficientFounds repeats the member's spelling, so a search through the texts
    // has to use it too.
    return describe("BetFailedCommand", {{"errorMsg", record.errorMsg},
                                         {"insufficientFounds", record.insufficientFounds},
                                         {"tableClosed", record.tableClosed},
                                         {"betPlacedInBonusGame", record.betPlacedInBonusGame}});
}

std::string toString(const ReelsSpunCommand& record)
{
    return describe("ReelsSpunCommand", {{"reelIndexes", listOf(record.reelIndexes)}});
}

std::string toString(const WheelsCollectedCommand& record)
{
    return describe("WheelsCollectedCommand", {{"allWheelsCollected", listOf(record.allWheelsCollected)}});
}

std::string toString(const BetSettledCommand& record)
{
    // winDetails may be absent, so it is tested before it is dereferenced. An absent value is
    // written as a JSON null and an existing list without entries as an empty array, which keeps
    // the two cases apart in the text.
    return describe("BetSettledCommand",
                    {{"newBalance", record.newBalance},
                     {"totalWinAmount", record.totalWinAmount},
                     {"winType", record.winType},
                     {"bigWin", record.bigWin},
                     {"winDetails", record.winDetails ? listOf(*record.winDetails) : Json(nullptr)}});
}

std::string toString(const PlayerLevelUpMessage& record)
{
    return describe("PlayerLevelUpMessage", {{"level", record.level}, {"chipReward", record.chipReward}});
}

std::string toString(const WheelUnlockedCommand& record)
{
    return describe("WheelUnlockedCommand", {{"playerId", record.playerId},
                                             {"bonusIncrement", record.bonusIncrement},
                                             {"totalBonusBankAmount", record.totalBonusBankAmount},
                                             {"isInitialRendering", record.isInitialRendering}});
}

std::string toString(const BonusWheelTypeSelectedCommand& record)
{
    // edgeWinners goes in directly while multipliers needs listOf, so a change of either member's
    // type may call for a change here.
    return describe("BonusWheelTypeSelectedCommand", {{"wheelType", record.wheelType},
                                                      {"edgeWinners", record.edgeWinners},
                                                      {"multipliers", listOf(record.multipliers)},
                                                      {"stoppingPosition", record.stoppingPosition},
                                                      {"isInitialRendering", record.isInitialRendering}});
}

std::string toString(const ScatteredWheelsAchievedCommand& record)
{
    return describe("ScatteredWheelsAchievedCommand", {{"centerSeatNumber", record.centerSeatNumber}});
}

std::string toString(const SeatedAtWheelCommand& record)
{
    return describe("SeatedAtWheelCommand", {{"seatNumber", record.seatNumber},
                                             {"bonusWheelSeat", record.bonusWheelSeat},
                                             {"awardAmount", record.awardAmount},
                                             {"starPlayerSeat", record.starPlayerSeat}});
}

std::string toString(const BonusRoundWinData& record)
{
    return describe("BonusRoundWinData", {{"seatNumber", record.seatNumber},
                                          {"bonusAmount", record.bonusAmount},
                                          {"bonusMultiplier", record.bonusMultiplier},
                                          {"totalAmount", record.totalAmount},
                                          {"newBalance", record.newBalance}});
}

std::string toString(const WheelOfFortuneSpunCommand& record)
{
    // Both forms of nesting meet here: the winners are a list, whose records listOf converts, and
    // the central win is a single record that needs its own toString call. Both end up in the
    // BonusRoundWinData format.
    return describe("WheelOfFortuneSpunCommand", {{"winnersData", listOf(record.winnersData)},
                                                  {"finalStoppingPosition", record.finalStoppingPosition},
                                                  {"centralWinData", toString(record.centralWinData)},
                                                  {"isInitialRendering", record.isInitialRendering}});
}

std::string toString(const BonusSymbolData& record)
{
    return describe("BonusSymbolData", {{"type", record.type}, {"value", record.value}});
}

std::string toString(const BonusSymbolsCollectedCommand& record)
{
    // Each collected symbol appears as a complete BonusSymbolData text inside the array, with its
    // own name in brackets.
    return describe("BonusSymbolsCollectedCommand", {{"seatNumber", record.seatNumber},
                                                     {"bonusBank", record.bonusBank},
                                                     {"wheelCount", record.wheelCount},
                                                     {"bonusSymbolsCollected", listOf(record.bonusSymbolsCollected)}});
}

std::string toString(const LuckyPositionSelectedCommand& record)
{
    return describe("LuckyPositionSelectedCommand", {{"seatNumber", record.seatNumber}, {"option", record.option}});
}

std::string toString(const SelectLuckyPositionsCommand& record)
{
    // The entries keep the order of the vector, so the star player is also first in the text.
    return describe("SelectLuckyPositionsCommand",
                    {{"remainingTime", record.remainingTime}, {"details", listOf(record.details)}});
}

std::string toString(const GFBonusGameSeatDetails& record)
{
    return describe(
        "GFBonusGameSeatDetails",
        {{"seat", record.seat}, {"bonusBank", record.bonusBank}, {"luckyPositions", listOf(record.luckyPositions)}});
}

std::string toString(const GFBonusGameResults& record)
{
    // Shows both branches of listOf: balls holds strings, which go in unchanged, and results holds
    // records, which become texts first.
    return describe(
        "GFBonusGameResults",
        {{"balls", listOf(record.balls)}, {"results", listOf(record.results)}, {"balance", record.balance}});
}

std::string toString(const BonusGameStartedCommand& record)
{
    return describe("BonusGameStartedCommand",
                    {{"starPlayerSeat", record.starPlayerSeat}, {"bonusRoundsOrder", listOf(record.bonusRoundsOrder)}});
}

std::string toString(const SelectLuckyPositionCommand& record)
{
    // The seat lists hold plain integers, so they appear as numbers in the array, without a record
    // name.
    return describe("SelectLuckyPositionCommand", {{"bonusRoundType", record.bonusRoundType},
                                                   {"starPlayerSeat", record.starPlayerSeat},
                                                   {"winnerSeatNumbers", listOf(record.winnerSeatNumbers)},
                                                   {"loserSeatNumbers", listOf(record.loserSeatNumbers)},
                                                   {"timeRemaining", record.timeRemaining}});
}

std::string toString(const BonusRoundResultsCommand& record)
{
    // Has the same two seat lists as SelectLuckyPositionCommand, so the name in brackets is what
    // tells the lines apart at first sight.
    return describe("BonusRoundResultsCommand", {{"bonusRoundType", record.bonusRoundType},
                                                 {"losingOption", record.losingOption},
                                                 {"winnerSeatNumbers", listOf(record.winnerSeatNumbers)},
                                                 {"loserSeatNumbers", listOf(record.loserSeatNumbers)}});
}

std::string toString(const BonusGameResultsPlayer& record)
{
    return describe("BonusGameResultsPlayer", {{"bonusRoundType", record.bonusRoundType},
                                               {"isWinner", record.isWinner},
                                               {"seatNumber", record.seatNumber},
                                               {"winnings", record.winnings}});
}

std::string toString(const BonusGameResultsCommand& record)
{
    // Losers and winners share one record type, so a player's text looks alike in both lists
    // except for its values.
    return describe("BonusGameResultsCommand", {{"losers", listOf(record.losers)},
                                                {"winners", listOf(record.winners)},
                                                {"isInitialRendering", record.isInitialRendering}});
}

std::string toString(const ScatterBonusMessage& record)
{
    // The amount comes from a member function here, not from a field as in the other records.
    return describe("ScatterBonusMessage", {{"bonusAmount", record.bonusAmount()}});
}

std::string toString(const SelectLuckyPositionsCommand::Entry& record)
{
    // The name is printed without the command it is nested in. Seat 3 with an amount of 2 gives
    // "[Entry]: seat=3, luckyPositionAmount=2".
    return describe("Entry", {{"seat", record.seat}, {"luckyPositionAmount", record.luckyPositionAmount}});
}

}
