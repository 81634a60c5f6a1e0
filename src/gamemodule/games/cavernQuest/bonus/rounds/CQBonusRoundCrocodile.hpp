/*
 * Declares the three-cage round, which also overrides where gizmos are placed and which sprite
 * holds them.
 */
#pragma once

#include "gamemodule/games/cavernQuest/bonus/CQBonusRound.hpp"
#include "gamemodule/games/cavernQuest/bonus/rounds/Cage.hpp"

namespace reelhaven {

/// Three cages over the water, and a crocodile that takes one of them.
class CQBonusRoundCrocodile final : public CQBonusRound {
public:
    explicit CQBonusRoundCrocodile(const RoundPlayers& players);

private:
    void createScene() override;
    void highlightSelection(std::size_t option) override;
    void showRoundResults(std::size_t losingOption, const RoundResults& results) override;
    engine::Point getGizmoIdealPosition(std::size_t seat, std::size_t option, std::size_t indexInGroup,
                                        std::size_t groupSize) const override;
    Sprite& getGizmoHolder(std::optional<std::size_t> option) override;

    void alligatorEatCage(std::size_t option);
    void addDroplet();

    engine::SpritePtr _dropletLayer;
    // A cage's swing callbacks keep its address, so each cage is allocated on its own and stays
    // put when the vector grows.
    std::vector<std::unique_ptr<Cage>> _cages;
    // Counts ripples from 0 to decide which of them are heard.
    int _numWaterDrops = 0;
};

}
