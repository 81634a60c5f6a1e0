#pragma once

#include "games/slots/bonusGame/StarPlayerScoreboard.hpp"
#include "games/slots/commands/WheelCommands.hpp"
#include "games/slots/controlpanel/AnimatedNumber.hpp"
#include "games/trellion/spriter/Animation.hpp"

namespace reelhaven {

/// The star player's bonus bank, multiplier and winnings, above the bonus wheel. It starts without figures.
class StarPlayer final : public engine::Sprite {
public:
    StarPlayer();

    /// Counts up the figures as the server sent them. The callback comes a while after, unless the panel is disposed.
    void playWinningAnimation(const BonusRoundWinData& win, std::function<void()> onComplete);

    double bonusBank() const { return _bonusBank; }
    void setBonusBank(double amount);

    /// Always whole.
    double multiplier() const { return _multiplier; }
    void setMultiplier(double multiplier);
    double winnings() const { return _winnings; }
    void setWinnings(double amount);

private:
    double _bonusBank = 0;
    std::uint32_t _multiplier = 0;
    double _winnings = 0;
    AnimationPtr _animation;
    std::shared_ptr<StarPlayerScoreboard> _bonusBankBoard;
    AnimatedNumberPtr _multiplierNumber;
    std::shared_ptr<StarPlayerScoreboard> _chipsBoard;
};

}
