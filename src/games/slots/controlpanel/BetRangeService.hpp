#pragma once

#include "engine/container/Service.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace reelhaven {

/// The bet per line, as a step on a ladder of allowed values. It serves every table and remembers the step across runs.
class BetRangeService final : public engine::Service {
public:
    static constexpr const char* LAST_BET_INDEX = "LAST_BET_INDEX";
    /// Players up to this level may not raise beyond that step.
    static constexpr std::uint32_t BET_LEVEL_RESTRICTION = 3;
    static constexpr std::size_t BET_LEVEL_RESTRICTION_RANGE = 2;
    /// Every machine plays all of its lines.
    static constexpr int LINES_PLAYED = 20;

    /// Throws an OrvaneError if the application has its instance already.
    BetRangeService();

    static BetRangeService& getInstance();

    /// Restores the stored step.
    void init();
    /// An empty list leaves the ladder as it is, so that there always is a bet.
    void resetOnTableProperties(const std::vector<std::uint32_t>& allowedBets);

    /// A newer ladder of the same table. The bet stays where the ladder still allows it, and otherwise moves to the
    /// allowed bet nearest to it, the lower of two as near. The bonus bank is still held, and the lowest bet that it
    /// lets the player lower to moves the same way.
    void followAllowedBets(const std::vector<std::uint32_t>& allowedBets);

    /// Both store the new step and return its bet per line.
    std::uint32_t increaseBetValue();
    std::uint32_t decreaseBetValue();

    std::uint32_t getCurrentBetPerLine() const { return _bets[_index]; }
    double totalBet() const { return static_cast<double>(getCurrentBetPerLine()) * LINES_PLAYED; }

    /// Only whole chips count in either.
    void setPlayerBalance(double balance);
    void setCurrentBonusBankAmount(double amount);
    void betPlaced() { lockIndex(); }

    /// A balance that equals the total bet is too small as well.
    bool isBetBiggerThanBalance() const { return _playerBalance <= totalBet(); }
    bool validateIncreaseForNextStep() const;
    bool validateDecreaseForNextStep() const;

private:
    void setStep(double step);
    std::uint32_t changeStep(int change);
    void lockIndex();

    std::vector<std::uint32_t> _bets{1, 2, 5, 10, 20, 50, 200, 500, 2000, 5000, 10000, 20000, 50000};
    std::size_t _index = 0;
    /// A player who holds a bonus bank cannot lower the bet from this step.
    std::size_t _lockIndex = 1;
    double _playerBonusBank = 0;
    double _playerBalance = 0;
};

}
