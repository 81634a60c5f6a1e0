#pragma once

#include "engine/container/Service.hpp"
#include "engine/core/Text.hpp"
#include "infrastructure/game/IGameService.hpp"
#include "infrastructure/game/JoinMode.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class MessageBus;
}

namespace reelhaven {

class PlayerService;
class ReelhavenTableProperties;
struct NewsEventMessage;
struct GameStatusChangesMessage;

/// Receives the status of the player's table and turns each change into game messages.
class ReelhavenService final : public engine::Service, public IGameService {
public:
    static constexpr std::string_view GAME_STARTED = "GameStarted";
    static constexpr std::string_view PLAYERS = "Players";
    static constexpr std::string_view SEAT_JOINED = "SeatJoined";
    static constexpr std::string_view SEAT_LEFT = "SeatLeft";
    static constexpr std::string_view SEAT_KICKED = "SeatKicked";
    static constexpr std::string_view BET_PLACED = "BetPlaced";
    static constexpr std::string_view BET_FAILED = "BetFailed";
    static constexpr std::string_view REELS_SPUN = "ReelsSpun";
    static constexpr std::string_view WHEELS_COLLECTED = "WheelsCollected";
    static constexpr std::string_view BET_SETTLED = "BS";
    static constexpr std::string_view BONUS_WHEEL_TYPE_SELECTED = "BonusWheelTypeSelected";
    static constexpr std::string_view SCATTERED_WHEELS_ACHIEVED = "ScatteredWheelsAchieved";
    static constexpr std::string_view SCATTER_BONUS = "ScatteredBonus";
    static constexpr std::string_view WHEEL_OF_FORTUNE_SPUN = "WheelOfFortuneSpun";
    static constexpr std::string_view WHEEL_UNLOCKED = "WheelUnlocked";
    static constexpr std::string_view SEATED_AT_WHEEL = "SeatedAtWheel";
    static constexpr std::string_view SCATTERED_WIN = "ScatteredWin";
    static constexpr std::string_view BONUS_SYMBOLS_COLLECTED = "BonusSymbolsCollected";
    static constexpr std::string_view SELECT_LUCKY_POSITIONS = "SelectLuckyPositions";
    static constexpr std::string_view LUCKY_POSITION_SELECTED = "LuckyPositionSelected";
    static constexpr std::string_view GUMMY_FALL_BONUS_GAME_RESULTS = "GummyFallBonusGameResults";
    static constexpr std::string_view BONUS_GAME_STARTED = "BonusGameStarted";
    static constexpr std::string_view SELECT_LUCKY_POSITION = "SelectLuckyPosition";
    static constexpr std::string_view BONUS_ROUND_RESULTS = "BonusRoundResults";
    static constexpr std::string_view BONUS_GAME_RESULTS = "BonusGameResults";

    ReelhavenService(engine::MessageBus& bus, PlayerService& playerService);

    static void wire(engine::Wiring<ReelhavenService>& wiring);

    void gameStatusWarningsHandler(const GameStatusWarnings& warnings) override;
    void handleErrorMessage(const ErrorMessage& message) override;
    void receiveTableProperties(const TablePropertiesMessage& message) override;

    /// Throws an Error for a change of an unknown type. A change without the form of its type is refused with an error
    /// entry, and the changes after it play. A change with a number that makes no sense may be damage: it is dropped
    /// with a warning, and the status is asked for again from the change before it; if the same change comes back, it
    /// is the server's own, and it is left behind without asking again.
    void processChange(const Change& change) override;
    void readSeat(const GameStatusChangesMessage& message);
    void onNewsEventMessage(const NewsEventMessage& message);

    void cacheJoinMode(JoinMode joinMode) { _joinMode = joinMode; }

    /// 0 before the first change. Only the increments that their documents back count.
    double lastProcesedIncrement() const { return _lastProcessedIncrement; }

private:
    /// The change that was last refused for a number that makes no sense, and asked for again.
    struct RefusedChange {
        double increment;
        engine::OptionalText type;
        std::vector<std::string> details;
    };

    bool isRefusedAgain(const Change& change) const;
    /// At the next table the own seat is somebody else's, a change refused here is of no account, and the table's
    /// properties are its own.
    void leaveTable();

    engine::MessageBus& _bus;
    PlayerService& _playerService;
    std::optional<JoinMode> _joinMode;
    double _lastProcessedIncrement = 0;
    std::optional<std::uint32_t> _ownSeat;
    /// Whether the last status document said that the player holds a seat at the table.
    bool _seatedByStatus = false;
    std::optional<RefusedChange> _refusedChange;
    /// The last properties of the table, whose values a damaged field of newer ones keeps.
    std::shared_ptr<const ReelhavenTableProperties> _tableProperties;
};

}
