#include "gamemodule/services/ChangeReader.hpp"

#include "gamemodule/commands/CommandTexts.hpp"
#include "infrastructure/game/Change.hpp"
#include "infrastructure/logging/OrvaneLogger.hpp"
#include "infrastructure/player/PlayerMessages.hpp"

namespace reelhaven {
namespace {

constexpr OrvaneLogger LOG("ChangeReader");

/// One of the two lists in a field such as "1,4|2": the winners come first, then the losers.
std::vector<std::int32_t> seatsIn(const Fields& lists, std::size_t position)
{
    const Fields items = lists.list(position, ",");
    std::vector<std::int32_t> seats;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items.text(i).empty()) {
            seats.push_back(items.signedWhole(i));
        }
    }
    return seats;
}

/// A group such as "Spikes,1:20,2:30": a round type, then seats with their winnings.
void appendResults(std::vector<BonusGameResultsPlayer>& players, const Fields& group, bool isWinner)
{
    for (std::size_t i = 1; i < group.size(); ++i) {
        const Fields entry = group.list(i, ":");
        players.push_back({group.text(0), isWinner, entry.signedWhole(0), entry.amount(1)});
    }
}

BonusRoundWinData winAt(const Fields& details, std::size_t first, std::uint32_t seat)
{
    return {.seatNumber = seat,
            .bonusAmount = details.amount(first),
            .bonusMultiplier = details.whole(first + 1),
            .totalAmount = details.amount(first + 2),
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
    dispatch(GameStartedCommand{});
}

void ChangeReader::players()
{
    PlayersCommand command{.isInitialRendering = _change.isInitialRendering};
    for (std::size_t at = 1; at < _details.size(); at += 5) {
        command.players.push_back(createSeatData(_details.whole(at), _details.text(at + 1), _details.text(at + 2),
                                                 _details.whole(at + 3), _details.amount(at + 4)));
    }
    dispatch(command);
}

void ChangeReader::seatJoined()
{
    dispatch(SeatJoinedCommand{createSeatData(_details.whole(0), _details.text(1), _details.text(2), 0, 0)});
}

void ChangeReader::seatLeft()
{
    const std::uint32_t seat = _details.whole(0);
    dispatch(SeatLeftCommand{seat, _details.amount(1), seat == _ownSeat, _change.isInitialRendering});
}

void ChangeReader::seatKicked()
{
    const std::uint32_t seat = _details.whole(0);
    dispatch(SeatKickedCommand{seat, seat == _ownSeat});
}

void ChangeReader::betPlaced()
{
    // The balance message refuses a balance that is no number, and refuses it before the bet is told, which would
    // otherwise put that balance on the control panel.
    const PlayerBalanceMessage balance(_details.amount(2));
    dispatch(
        BetPlacedCommand{.stake = _details.amount(0), .numLines = _details.whole(1), .newBalance = balance.balance});
    _bus.dispatch(balance);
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
        command.reelIndexes[reel] = _details.whole(reel);
    }
    dispatch(command);
}

void ChangeReader::wheelsCollected()
{
    const std::uint32_t seat = _details.whole(0);
    const bool isMe = seat == _ownSeat;
    std::vector<WheelData> wheels;
    for (std::size_t at = 1; at < _details.size(); at += 4) {
        const engine::Point place(_details.whole(at + 2), _details.whole(at + 3));
        wheels.push_back({seat, _details.whole(at), _details.amount(at + 1), place, isMe});
    }
    if (!isMe && wheels.empty()) {
        throw engine::Error("Another seat has collected nothing");
    }
    dispatch(WheelsCollectedCommand{isMe ? wheels : std::vector{wheels.back()}});
}

void ChangeReader::bonusSymbolsCollected()
{
    BonusSymbolsCollectedCommand command{_details.signedWhole(0), _details.amount(1), _details.signedWhole(2)};
    for (std::size_t at = 3; at < _details.size(); at += 2) {
        command.bonusSymbolsCollected.push_back({_details.text(at), _details.amount(at + 1)});
    }
    dispatch(command);
}

void ChangeReader::scatteredBonus()
{
    dispatch(ScatterBonusMessage(_details.leadingAmount(0)));
}

void ChangeReader::betSettled()
{
    std::optional<std::vector<WinningLineData>> lines;
    if (!_details.text(2).empty()) {
        lines.emplace();
        for (const Fields& line : _details.list(2, "|").rows(",")) {
            lines->push_back({.type = line.text(3),
                              .lineNumber = line.whole(0),
                              .amount = line.amount(1),
                              .numSymbols = line.whole(2)});
        }
    }
    const auto winType = _details.text(1).empty() ? std::nullopt : _details.optionalText(1);
    dispatch(BetSettledCommand(_details.amount(0), winType, std::move(lines)));
}

void ChangeReader::wheelUnlocked()
{
    dispatch(
        WheelUnlockedCommand{_details.text(0), _details.amount(1), _details.amount(2), _change.isInitialRendering});
}

void ChangeReader::bonusWheelTypeSelected()
{
    dispatch(BonusWheelTypeSelectedCommand{.wheelType = _details.text(0),
                                           .edgeWinners = _details.whole(1),
                                           .multipliers = _details.list(2, ",").wholes(),
                                           .stoppingPosition = _details.whole(3),
                                           .isInitialRendering = _change.isInitialRendering});
}

void ChangeReader::scatteredWheelsAchieved()
{
    dispatch(ScatteredWheelsAchievedCommand{_details.whole(0)});
}

void ChangeReader::seatedAtWheel()
{
    dispatch(SeatedAtWheelCommand{_details.whole(0), _details.whole(1), _details.amount(2), _details.text(3) == "S"});
}

void ChangeReader::wheelOfFortuneSpun()
{
    WheelOfFortuneSpunCommand command{.finalStoppingPosition = _details.whole(0),
                                      .centralWinData = winAt(_details, 1, BonusRoundWinData::NO_SEAT),
                                      .isInitialRendering = _change.isInitialRendering};
    for (std::size_t at = 5; at < _details.size(); at += 5) {
        command.winnersData.push_back(winAt(_details, at + 1, _details.whole(at)));
    }
    dispatch(command);
}

void ChangeReader::luckyPositionSelected()
{
    dispatch(LuckyPositionSelectedCommand{_details.signedWhole(0), _details.signedWhole(1)});
}

void ChangeReader::selectLuckyPositions()
{
    SelectLuckyPositionsCommand command{.remainingTime = remainingTime()};
    for (const Fields& entry : _details.list(0, "|").rows(",")) {
        command.details.push_back({entry.whole(0), entry.whole(1)});
    }
    dispatch(command);
}

void ChangeReader::gummyFallBonusGameResults()
{
    GFBonusGameResults command{.balls = _details.list(0, ",").texts(), .balance = _change.balance};
    for (const Fields& entry : _details.list(1, "|").rows(":")) {
        command.results.push_back(
            {engine::toUint32(entry.leadingWhole(0)), entry.leadingAmount(1), entry.list(2, ",").texts()});
    }
    dispatch(command);
}

void ChangeReader::bonusGameStarted()
{
    dispatch(BonusGameStartedCommand{_details.signedWhole(0), _details.list(1, "|").texts()});
}

void ChangeReader::selectLuckyPosition()
{
    const Fields seats = _details.list(2, "|");
    dispatch(SelectLuckyPositionCommand{_details.text(0), _details.signedWhole(1), seatsIn(seats, 0), seatsIn(seats, 1),
                                        remainingTime()});
}

void ChangeReader::bonusRoundResults()
{
    const Fields seats = _details.list(2, "|");
    dispatch(BonusRoundResultsCommand{_details.text(0), _details.signedWhole(1), seatsIn(seats, 0), seatsIn(seats, 1)});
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
