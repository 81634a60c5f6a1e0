/*
 * Declares the three-statue round, which keeps one SpikesAndStatue per option.
 */
#pragma once

#include "gamemodule/games/cavernQuest/bonus/CQBonusRound.hpp"
#include "gamemodule/games/cavernQuest/bonus/rounds/SpikesAndStatue.hpp"

namespace reelhaven {

/// Three statues, each under a spiked block, of which one falls.
class CQBonusRoundSpikes final : public CQBonusRound {
public:
    explicit CQBonusRoundSpikes(const RoundPlayers& players);

private:
    void createScene() override;
    void highlightSelection(std::size_t option) override;
    void showRoundResults(std::size_t losingOption, const RoundResults& results) override;
    // Gizmos are held by the round itself, whether or not an option is chosen, and not by
    // _gizmoHolder as in the cage round.
    Sprite& getGizmoHolder(std::optional<std::size_t>) override { return *this; }

    std::vector<std::shared_ptr<SpikesAndStatue>> _statues;
};

}
