#pragma once

#include "engine/core/Text.hpp"
#include "games/slots/data/PlayerData.hpp"
#include "games/slots/data/WheelData.hpp"
#include "games/slots/data/WinningLineData.hpp"

#include <array>

// What happens at a table, on every machine. Seat numbers are as the server gives them: check them with `seatIndex`.
namespace reelhaven {

class ReelhavenTableProperties;

struct TablePropertiesReceivedMessage {
    std::shared_ptr<const ReelhavenTableProperties> tableProperties;
};

struct GameStartedCommand {
    /// The player's balance as the status that starts the game gives it, not a number when no status has given one.
    /// A new game is the moment at which the table's account of the balance holds whatever a lost change would have
    /// brought.
    double balance = engine::NOT_A_NUMBER;
};

struct PlayersCommand {
    std::vector<PlayerData> players;
    bool isInitialRendering = false;
};

struct SeatJoinedCommand {
    PlayerData playerData;
};

struct SeatLeftCommand {
    std::uint32_t seatNumber = 0;
    double newBalance = 0;
    bool isMe = false;
    bool isInitialRendering = false;
};

struct SeatKickedCommand {
    std::uint32_t seatNumber = 0;
    bool isMe = false;
};

struct BetPlacedCommand {
    /// The bet per line.
    double stake = 0;
    std::uint32_t numLines = 0;
    double newBalance = 0;
};

struct BetFailedCommand {
    std::string errorMsg;
    bool insufficientFounds = false;
    bool tableClosed = false;
    bool betPlacedInBonusGame = false;
};

/// For each reel from the left, the strip position that shows in the top row.
using StopPositions = std::array<std::uint32_t, 5>;

struct ReelsSpunCommand {
    StopPositions reelIndexes{};
};

struct WheelsCollectedCommand {
    std::vector<WheelData> allWheelsCollected;
};

struct BetSettledCommand {
    BetSettledCommand(double balance, engine::OptionalText type, std::optional<std::vector<WinningLineData>> lines);

    double newBalance;
    double totalWinAmount = 0;
    engine::OptionalText winType;
    bool bigWin;
    std::optional<std::vector<WinningLineData>> winDetails;
};

/// The own bonus bank, to one decimal.
class ScatterBonusMessage {
public:
    explicit ScatterBonusMessage(double amount);

    double bonusAmount() const { return _bonusAmount; }

private:
    double _bonusAmount;
};

struct PlayerLevelUpMessage {
    std::int32_t level = 0;
    std::int32_t chipReward = 0;
};

}
