#pragma once

#include "gamemodule/games/cavernQuest/bonus/CQBonusRound.hpp"
#include "games/trellion/spriter/Animation.hpp"

namespace reelhaven {

/// Two platforms in the water, and a boulder that comes down on one of them.
class CQBonusRoundBoulder final : public CQBonusRound {
public:
    explicit CQBonusRoundBoulder(const RoundPlayers& players);

private:
    void createScene() override;
    void highlightSelection(std::size_t option) override;
    void showRoundResults(std::size_t losingOption, const RoundResults& results) override;
    void onDispose() override;

    void dropPlatform(std::size_t option);

    AnimationPtr _boulderAnimation;
    AnimationPtr _selectedPlatform;
    std::array<AnimationPtr, 2> _platforms;
};

}
