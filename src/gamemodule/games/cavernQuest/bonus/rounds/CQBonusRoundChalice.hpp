/*
 * Declares the two-option chalice round, which fills in the scene, the highlight and the result
 * display for CQBonusRound.
 */
#pragma once

#include "gamemodule/games/cavernQuest/bonus/CQBonusRound.hpp"
#include "games/trellion/spriter/Animation.hpp"

namespace reelhaven {

/// Two chalices, one of gems and one of acid.
class CQBonusRoundChalice final : public CQBonusRound {
public:
    explicit CQBonusRoundChalice(const RoundPlayers& players);

private:
    void createScene() override;
    void highlightSelection(std::size_t option) override;
    void showRoundResults(std::size_t losingOption, const RoundResults& results) override;

    AnimationPtr _selectedAnimation;
    // Indexed by option, as losingOption is.
    std::array<AnimationPtr, 2> _chalices;
};

}
