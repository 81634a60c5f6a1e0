/*
 * Declares the two-chest round, which also extends setUp() to arrange the gizmos' depth.
 */
#pragma once

#include "gamemodule/games/cavernQuest/bonus/CQBonusRound.hpp"
#include "games/trellion/spriter/Animation.hpp"

namespace reelhaven {

/// Two chests, one of treasure and one with a curse.
class CQBonusRoundTombs final : public CQBonusRound {
public:
    explicit CQBonusRoundTombs(const RoundPlayers& players);

private:
    void createScene() override;
    void highlightSelection(std::size_t option) override;
    void showRoundResults(std::size_t losingOption, const RoundResults& results) override;
    void setUp() override;

    std::array<AnimationPtr, 2> _tombs;
    // Selection overlays, indexed like _tombs; each shares its chest's position.
    std::array<AnimationPtr, 2> _overlays;
};

}
