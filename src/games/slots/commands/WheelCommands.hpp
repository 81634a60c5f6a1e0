#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

// The steps of the game show, from the end of the race for scatter symbols to the wheel of fortune.
namespace reelhaven {

struct WheelUnlockedCommand {
    std::string playerId;
    double bonusIncrement = 0;
    double totalBonusBankAmount = 0;
    bool isInitialRendering = false;
};

struct BonusWheelTypeSelectedCommand {
    std::string wheelType;
    std::uint32_t edgeWinners = 0;
    std::vector<std::uint32_t> multipliers;
    std::uint32_t stoppingPosition = 0;
    bool isInitialRendering = false;
};

struct ScatteredWheelsAchievedCommand {
    /// The star player's seat.
    std::uint32_t centerSeatNumber = 0;
};

struct SeatedAtWheelCommand {
    std::uint32_t seatNumber = 0;
    std::uint32_t bonusWheelSeat = 0;
    double awardAmount = 0;
    bool starPlayerSeat = false;
};

/// One seat's win at the wheel of fortune.
struct BonusRoundWinData {
    static constexpr std::uint32_t NO_SEAT = std::numeric_limits<std::uint32_t>::max();

    std::uint32_t seatNumber = NO_SEAT;
    double bonusAmount = 0;
    std::uint32_t bonusMultiplier = 0;
    double totalAmount = 0;
    double newBalance = 0;
};

struct WheelOfFortuneSpunCommand {
    /// The edge winners.
    std::vector<BonusRoundWinData> winnersData;
    std::uint32_t finalStoppingPosition = 0;

    /// The star player's win. The change does not name the seat, so the view fills it in.
    BonusRoundWinData centralWinData;
    bool isInitialRendering = false;
};

}
