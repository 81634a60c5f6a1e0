#pragma once

#include "engine/container/MessageBus.hpp"
#include "gamemodule/data/Fields.hpp"
#include "games/slots/data/PlayerData.hpp"

namespace reelhaven {

struct Change;

/// Reads the details of one table change and dispatches the game messages that they stand for. There is an operation
/// for each type of change; one that finds the details without the form of its type throws an Error and dispatches
/// nothing, and so does one that finds a number that makes no sense, with engine::OutOfRange.
class ChangeReader {
public:
    /// The own seat is updated by the changes that name the current player.
    ChangeReader(const Change& change, const engine::MessageBus& bus, engine::OptionalText ownPlayerId,
                 std::optional<std::uint32_t>& ownSeat);

    void gameStarted();
    void players();
    void seatJoined();
    void seatLeft();
    void seatKicked();

    void betPlaced();
    void betFailed();
    void reelsSpun();
    void wheelsCollected();
    void bonusSymbolsCollected();
    void scatteredBonus();
    void betSettled();

    void wheelUnlocked();
    void bonusWheelTypeSelected();
    void scatteredWheelsAchieved();
    void seatedAtWheel();
    void wheelOfFortuneSpun();

    void luckyPositionSelected();
    void selectLuckyPositions();
    void gummyFallBonusGameResults();
    void bonusGameStarted();
    void selectLuckyPosition();
    void bonusRoundResults();
    void bonusGameResults();

private:
    PlayerData createSeatData(std::uint32_t seat, std::string playerId, std::string playerName,
                              std::uint32_t wheelsCollected, double bonusAmount);
    std::int32_t remainingTime() const;

    template <typename Command>
    void dispatch(const Command& command) const;

    const Change& _change;
    const Fields _details;
    const engine::MessageBus& _bus;
    engine::OptionalText _ownPlayerId;
    std::optional<std::uint32_t>& _ownSeat;
};

}
