#pragma once

#include "engine/core/Promise.hpp"
#include "gamemodule/commands/BonusGameCommands.hpp"
#include "gamemodule/data/ReelhavenTableProperties.hpp"
#include "gamemodule/games/cavernQuest/bonus/CQBonusRound.hpp"

namespace reelhaven {

class BonusMap;

/// One bonus quest: the map before each round, the rounds, and the map with the result. The server decides everything.
/// Its origin is the centre of the screen, and it is hidden until the first round starts.
class CQBonusGame final : public engine::Sprite {
public:
    /// The gizmos are only borrowed. Throws an OrvaneError for a round order that the map cannot show.
    CQBonusGame(SeatGizmos gizmos, std::vector<std::string> bonusRoundsOrder,
                std::optional<std::size_t> playerSeatNumber, TablePropertiesPtr tableProperties);

    /// The winners are the seats that are still in the quest, and play this round.
    void notifyRoundStarted(const std::string& type, const SeatNumbers& winners, const SeatNumbers& losers,
                            engine::Seconds timeRemaining);
    void notifyLuckyPositionSelected(std::int32_t seatNumber, std::int32_t option);
    void notifyRoundResults(std::int32_t losingOption, const SeatNumbers& winners, const SeatNumbers& losers);

    /// The promise resolves when the bonus is over on screen.
    engine::Promise<> notifyBonusGameResults(const BonusGameResultsCommand& results);
    bool finalResultsReceived() const { return _finalResultsReceived; }

    /// Builds no further round and takes no more touches, so that the leaderboard can have its gizmos back.
    void standDown();

private:
    void show(std::size_t roundNumber);
    void afterIntroduction(std::function<void()> step);
    void startRound(const std::string& type, const SeatNumbers& participants, engine::Seconds timeRemaining);
    void followTableProperties(TablePropertiesPtr tableProperties);

    /// Arms the show of the final results and the end of the quest, counted from the results' arrival.
    void armSettlement();
    void showFinalResults();

    /// Null if the player has no part in the results.
    const BonusGameResultsPlayer* ownResult() const;
    void showOwnResult(const BonusGameResultsPlayer& entry, bool again);

    bool hasOwnSeat(const SeatNumbers& seats) const;

    /// All zero for a type that the table has no row for.
    CQBonusGameProperties propertiesOf(const std::string& type) const;
    bool isLastRound(const std::string& type) const;

    SeatGizmos _gizmos;
    std::vector<std::string> _bonusRoundsOrder;
    std::optional<std::size_t> _playerSeatNumber;
    TablePropertiesPtr _tableProperties;
    bool _playerIsObserver = false;
    bool _finalResultsReceived = false;

    engine::SpritePtr _gameContainer;
    std::shared_ptr<BonusMap> _map;
    std::shared_ptr<CQBonusRound> _currentRound;
    std::string _currentRoundType;

    /// Kept from their arrival, when the settlement is counted from.
    std::optional<BonusGameResultsCommand> _results;
    engine::Seconds _resultsArrival{};
    bool _finalResultsShown = false;
    engine::Deferred<> _finished;
    engine::ChildLifetime _settlement{lifetime()};

    /// Pending while the map introduces a round.
    engine::Promise<> _introductionComplete = engine::Promise<>::resolved();
    engine::ChildLifetime _introduction{lifetime()};
};

}
