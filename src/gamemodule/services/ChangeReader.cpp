#include "gamemodule/services/ChangeReader.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/core/Range.hpp"
#include "engine/core/Text.hpp"
#include "gamemodule/commands/CommandTexts.hpp"
#include "gamemodule/data/ReelhavenTableProperties.hpp"
#include "infrastructure/game/Change.hpp"
#include "infrastructure/game/Chips.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/player/PlayerMessages.hpp"

#include <algorithm>
#include <cmath>

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("ChangeReader");

/// The bonus wheel's segments.
constexpr std::size_t WHEEL_SEGMENTS = 32;

/// What the details of a change may say and still make sense. A number outside its range is damage, and the change is
/// refused with engine::OutOfRange before anything of it is dispatched. A field read as a whole number is cut toward
/// zero first, as the table reads it, so "20.5" lines are 20 and "-0.5" is 0; its range bounds the number after the
/// cut, and a text that holds no number reads as 0. A field that nothing in the game reads has no range: its damage
/// harms nothing, and refusing the change for it would lose what the rest of the change says.
constexpr struct {
    engine::Range seat;
    engine::Range balance;
    engine::Range stake;
    engine::Range stopPosition;
    engine::Range scatters;
    engine::Range winLine;
    engine::Range winAmount;
    engine::Range symbolsInLine;
    engine::Range bonusAmount;
    engine::Range multiplier;
    engine::Range edgeWinners;
    engine::Range wheelPosition;
    engine::Range picks;
    engine::Range option;
} RANGES{
    // Seats are passed on as the server gives them: whoever shows a seat ignores one that the table does not have, and
    // the star player of the wheel has the largest. A number that no 32-bit seat holds would be cut onto a seat at the
    // table, such as 4294967296 onto seat 0.
    .seat = {.field = "seat", .lowest = -2'147'483'648.0, .highest = 4'294'967'295.0},
    .balance = {.field = "balance", .lowest = 0, .highest = MOST_CHIPS},
    // A stake left empty reads as 0.
    .stake = {.field = "stake", .lowest = 0, .highest = MOST_CHIPS},
    // The reels wrap a stop around their strips, so any stop that the record holds can be shown.
    .stopPosition = {.field = "stop position", .lowest = 0, .highest = 4'294'967'295.0},
    // The race is to 20 symbols; a counter shows three digits at most.
    .scatters = {.field = "scatter symbols collected", .lowest = 0, .highest = 999},
    .winLine = {.field = "win line", .lowest = 0, .highest = 19},
    .winAmount = {.field = "win", .lowest = 0, .highest = MOST_CHIPS},
    // A count left empty reads as 0, and lights no symbol.
    .symbolsInLine = {.field = "symbols in line", .lowest = 0, .highest = 5},
    .bonusAmount = {.field = "bonus amount", .lowest = 0, .highest = MOST_CHIPS},
    // A winner of the wheel takes the multiplier of the segment that it stops on, which may be any that a wheel holds.
    .multiplier = {.field = "multiplier", .lowest = 0, .highest = MOST_WHEEL_MULTIPLIER},
    .edgeWinners = {.field = "edge winners", .lowest = 0, .highest = 10},
    // The bonus wheel stops at one of 96 places, three to each of its 32 segments.
    .wheelPosition = {.field = "wheel position", .lowest = 0, .highest = 95},
    // A bonus game offers some tens of places to pick at most.
    .picks = {.field = "lucky positions", .lowest = 0, .highest = 99},
    // An option is passed on as a seat is: a bonus game ignores a slot or a place that it does not have.
    .option = {.field = "option", .lowest = -2'147'483'648.0, .highest = 2'147'483'647},
};

/// A detail that holds no number reads as the table of readings says. One that holds a number must make sense.
double amount(const Fields& fields, std::size_t position, const engine::Range& range)
{
    return range.checkedIfNumber(fields.amount(position));
}

/// Cut toward zero, then checked, then taken to 32 bits; a detail that is empty, holds no number or is missing reads
/// as 0.
double cutAmount(const Fields& fields, std::size_t position, const engine::Range& range)
{
    return range.checkedIfNumber(std::trunc(fields.amount(position)));
}

std::uint32_t whole(const Fields& fields, std::size_t position, const engine::Range& range)
{
    return engine::toUint32(cutAmount(fields, position, range));
}

std::int32_t signedWhole(const Fields& fields, std::size_t position, const engine::Range& range)
{
    return engine::toInt32(cutAmount(fields, position, range));
}

std::uint32_t seatAt(const Fields& fields, std::size_t position)
{
    return whole(fields, position, RANGES.seat);
}

std::int32_t signedSeatAt(const Fields& fields, std::size_t position)
{
    return signedWhole(fields, position, RANGES.seat);
}

/// One of the two lists in a field such as "1,4|2": the winners come first, then the losers.
std::vector<std::int32_t> seatsIn(const Fields& lists, std::size_t position)
{
    const Fields items = lists.list(position, ",");
    std::vector<std::int32_t> seats;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items.text(i).empty()) {
            seats.push_back(signedSeatAt(items, i));
        }
    }
    return seats;
}

/// A group such as "Spikes,1:20,2:30": a round type, then seats with their winnings.
void appendResults(std::vector<BonusGameResultsPlayer>& players, const Fields& group, bool isWinner)
{
    for (std::size_t i = 1; i < group.size(); ++i) {
        const Fields entry = group.list(i, ":");
        players.push_back({group.text(0), isWinner, signedSeatAt(entry, 0), amount(entry, 1, RANGES.winAmount)});
    }
}

BonusRoundWinData winAt(const Fields& details, std::size_t first, std::uint32_t seat)
{
    return {.seatNumber = seat,
            .bonusAmount = amount(details, first, RANGES.bonusAmount),
            .bonusMultiplier = whole(details, first + 1, RANGES.multiplier),
            .totalAmount = amount(details, first + 2, RANGES.winAmount),
            // The round changes no balance: the game asks for the player's own once the wheel has been shown.
            .newBalance = details.amount(first + 3)};
}

}

ChangeReader::ChangeReader(const Change& change, const engine::MessageBus& bus, engine::OptionalText ownPlayerId,
                           std::optional<std::uint32_t>& ownSeat)
    : _change(change)
    , _details(change.details)
    , _bus(bus)
    , _ownPlayerId(std::move(ownPlayerId))
    , _ownSeat(ownSeat)
{
}

template <typename Command>
void ChangeReader::dispatch(const Command& command) const
{
    LOG.debug(toString(command));
    _bus.dispatch(command);
}

void ChangeReader::gameStarted()
{
    dispatch(GameStartedCommand{.balance = _change.balance});
}

void ChangeReader::players()
{
    PlayersCommand command{.isInitialRendering = _change.isInitialRendering};
    for (std::size_t at = 1; at < _details.size(); at += 5) {
        // The seats show who sits where. A seat's count and bank are shown from the changes that collect them, and
        // those of the list are passed on as they come.
        command.players.push_back(createSeatData(seatAt(_details, at), _details.text(at + 1), _details.text(at + 2),
                                                 _details.whole(at + 3), _details.amount(at + 4)));
    }
    dispatch(command);
}

void ChangeReader::seatJoined()
{
    dispatch(SeatJoinedCommand{createSeatData(seatAt(_details, 0), _details.text(1), _details.text(2), 0, 0)});
}

void ChangeReader::seatLeft()
{
    const std::uint32_t seat = seatAt(_details, 0);
    // A seat that is left is only vacated: nothing shows the balance that went with it, which is passed on as it comes.
    dispatch(SeatLeftCommand{seat, _details.amount(1), seat == _ownSeat, _change.isInitialRendering});
}

void ChangeReader::seatKicked()
{
    const std::uint32_t seat = seatAt(_details, 0);
    dispatch(SeatKickedCommand{seat, seat == _ownSeat});
}

void ChangeReader::betPlaced()
{
    const double newBalance = amount(_details, 2, RANGES.balance);
    // Every bet is on all the lines, so their count is passed on as it comes.
    dispatch(BetPlacedCommand{
        .stake = amount(_details, 0, RANGES.stake), .numLines = _details.whole(1), .newBalance = newBalance});
    // The player's balance takes only a number: a bet whose balance is no number is told all the same, and the
    // balance stays as it was until the bet is settled.
    if (!std::isnan(newBalance)) {
        _bus.dispatch(PlayerBalanceMessage(newBalance));
    }
}

void ChangeReader::betFailed()
{
    dispatch(BetFailedCommand{.errorMsg = "Server refused your bet!", .insufficientFounds = true});
}

void ChangeReader::reelsSpun()
{
    ReelsSpunCommand command;
    if (_details.size() > command.reelIndexes.size()) {
        throw engine::Error("There are more stop positions than reels");
    }
    for (std::size_t reel = 0; reel < command.reelIndexes.size(); ++reel) {
        command.reelIndexes[reel] = whole(_details, reel, RANGES.stopPosition);
    }
    dispatch(command);
}

void ChangeReader::wheelsCollected()
{
    const std::uint32_t seat = seatAt(_details, 0);
    const bool isMe = seat == _ownSeat;
    std::vector<WheelData> wheels;
    for (std::size_t at = 1; at < _details.size(); at += 4) {
        // Where on the reels the symbols lay is told, but nothing shows it.
        const engine::Point place(_details.whole(at + 2), _details.whole(at + 3));
        wheels.push_back(
            {seat, whole(_details, at, RANGES.scatters), amount(_details, at + 1, RANGES.bonusAmount), place, isMe});
    }
    if (!isMe && wheels.empty()) {
        throw engine::Error("Another seat has collected nothing");
    }
    dispatch(WheelsCollectedCommand{isMe ? wheels : std::vector{wheels.back()}});
}

void ChangeReader::bonusSymbolsCollected()
{
    BonusSymbolsCollectedCommand command{signedSeatAt(_details, 0), amount(_details, 1, RANGES.bonusAmount),
                                         signedWhole(_details, 2, RANGES.scatters)};
    // A capsule shows whether it was single or double; what it added is in the bank.
    for (std::size_t at = 3; at < _details.size(); at += 2) {
        command.bonusSymbolsCollected.push_back({_details.text(at), _details.amount(at + 1)});
    }
    dispatch(command);
}

void ChangeReader::scatteredBonus()
{
    dispatch(ScatterBonusMessage(RANGES.bonusAmount.checkedIfNumber(_details.leadingAmount(0))));
}

void ChangeReader::betSettled()
{
    std::optional<std::vector<WinningLineData>> lines;
    if (!_details.text(2).empty()) {
        lines.emplace();
        for (const Fields& line : _details.list(2, "|").rows(",")) {
            lines->push_back({.type = line.text(3),
                              .lineNumber = whole(line, 0, RANGES.winLine),
                              .amount = amount(line, 1, RANGES.winAmount),
                              .numSymbols = whole(line, 2, RANGES.symbolsInLine)});
        }
    }
    const auto winType = _details.text(1).empty() ? std::nullopt : _details.optionalText(1);
    dispatch(BetSettledCommand(amount(_details, 0, RANGES.balance), winType, std::move(lines)));
}

void ChangeReader::wheelUnlocked()
{
    // The views find the first to the wheel by their own counts and raise the bank by their own share, so the player
    // and the amounts are passed on as they come.
    dispatch(
        WheelUnlockedCommand{_details.text(0), _details.amount(1), _details.amount(2), _change.isInitialRendering});
}

void ChangeReader::bonusWheelTypeSelected()
{
    // The views show the wheel type and the number of edge winners. The wheel's multipliers and where it will stop are
    // told again by the table's properties and by the spin of the wheel, which are what the wheel shows, so these are
    // passed on as they come, as many multipliers as the wheel has segments.
    std::vector<std::uint32_t> multipliers = _details.list(2, ",").wholes();
    multipliers.resize(std::min(multipliers.size(), WHEEL_SEGMENTS));
    dispatch(BonusWheelTypeSelectedCommand{.wheelType = _details.text(0),
                                           .edgeWinners = whole(_details, 1, RANGES.edgeWinners),
                                           .multipliers = std::move(multipliers),
                                           .stoppingPosition = _details.whole(3),
                                           .isInitialRendering = _change.isInitialRendering});
}

void ChangeReader::scatteredWheelsAchieved()
{
    dispatch(ScatteredWheelsAchievedCommand{seatAt(_details, 0)});
}

void ChangeReader::seatedAtWheel()
{
    // The seat at the wheel tells the star player from the others. The award is shown by the wheel's spin, which tells
    // it again, so this one is passed on as it comes.
    dispatch(
        SeatedAtWheelCommand{seatAt(_details, 0), seatAt(_details, 1), _details.amount(2), _details.text(3) == "S"});
}

void ChangeReader::wheelOfFortuneSpun()
{
    WheelOfFortuneSpunCommand command{.finalStoppingPosition = whole(_details, 0, RANGES.wheelPosition),
                                      .centralWinData = winAt(_details, 1, BonusRoundWinData::NO_SEAT),
                                      .isInitialRendering = _change.isInitialRendering};
    for (std::size_t at = 5; at < _details.size(); at += 5) {
        command.winnersData.push_back(winAt(_details, at + 1, seatAt(_details, at)));
    }
    dispatch(command);
}

void ChangeReader::luckyPositionSelected()
{
    dispatch(LuckyPositionSelectedCommand{signedSeatAt(_details, 0), signedWhole(_details, 1, RANGES.option)});
}

void ChangeReader::selectLuckyPositions()
{
    SelectLuckyPositionsCommand command{.remainingTime = remainingTime()};
    for (const Fields& entry : _details.list(0, "|").rows(",")) {
        // An empty list names no seat, and no entry is made of it.
        if (entry.size() > 1 || !entry.text(0).empty()) {
            command.details.push_back({seatAt(entry, 0), whole(entry, 1, RANGES.picks)});
        }
    }
    dispatch(command);
}

void ChangeReader::gummyFallBonusGameResults()
{
    GFBonusGameResults command{.balls = _details.list(0, ",").texts(), .balance = _change.balance};
    for (const Fields& entry : _details.list(1, "|").rows(":")) {
        // A seat without a leading number reads as 0, as in any whole field.
        command.results.push_back({engine::toUint32(RANGES.seat.checkedIfNumber(engine::leadingInteger(entry.text(0)))),
                                   RANGES.bonusAmount.checkedIfNumber(entry.leadingAmount(1)),
                                   entry.list(2, ",").texts()});
    }
    dispatch(command);
}

void ChangeReader::bonusGameStarted()
{
    dispatch(BonusGameStartedCommand{signedSeatAt(_details, 0), _details.list(1, "|").texts()});
}

void ChangeReader::selectLuckyPosition()
{
    const Fields seats = _details.list(2, "|");
    dispatch(SelectLuckyPositionCommand{_details.text(0), signedSeatAt(_details, 1), seatsIn(seats, 0),
                                        seatsIn(seats, 1), remainingTime()});
}

void ChangeReader::bonusRoundResults()
{
    const Fields seats = _details.list(2, "|");
    dispatch(BonusRoundResultsCommand{_details.text(0), signedWhole(_details, 1, RANGES.option), seatsIn(seats, 0),
                                      seatsIn(seats, 1)});
}

void ChangeReader::bonusGameResults()
{
    BonusGameResultsCommand command{.isInitialRendering = _change.isInitialRendering};
    for (const Fields& group : _details.list(0, "|").rows(",")) {
        appendResults(command.losers, group, false);
    }
    appendResults(command.winners, _details.list(1, ","), true);
    dispatch(command);
}

PlayerData ChangeReader::createSeatData(std::uint32_t seat, std::string playerId, std::string playerName,
                                        std::uint32_t wheelsCollected, double bonusAmount)
{
    const bool isMe = playerId == _ownPlayerId;
    if (isMe) {
        _ownSeat = seat;
    }
    return {.playerId = std::move(playerId),
            .playerName = std::move(playerName),
            .isMe = isMe,
            .seatNumber = seat,
            .bonusAmount = bonusAmount,
            .wheelsCollected = wheelsCollected,
            .balance = isMe ? _change.balance : engine::NOT_A_NUMBER};
}

std::int32_t ChangeReader::remainingTime() const
{
    return _change.gameTimeout() ? _change.gameTimeout()->remainingTime : 0;
}

}
