#pragma once

#include "sandbox/server/tables/PickShow.hpp"

namespace sandbox {

/// Cavern Quest: once somebody qualifies, the whole table plays three rounds, in each of which one option is a trap.
class QuestShow final : public PickShow {
public:
    explicit QuestShow(Table& table);

    void beforeSettlement(Seat& seat) override;
    void end() override;

private:
    void qualify(Seat& star) override;
    void chooseRounds();
    void startRound();
    void finishRound();
    void finishQuest();

    /// Pays these players, and gives their group of the results.
    std::string payGroup(const std::vector<BonusPlayer*>& players, const QuestRoundType& round, int multiplier);

    std::vector<const QuestRoundType*> _rounds;
    std::vector<BonusPlayer*> _survivors;

    /// For each round that has been played.
    std::vector<std::vector<BonusPlayer*>> _losers;
    const Seat* _rewardedStar = nullptr;
};

}
