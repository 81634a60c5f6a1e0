#pragma once

#include "games/slots/bonusGame/ScoreFigures.hpp"
#include "games/slots/commands/WheelCommands.hpp"
#include "games/trellion/spriter/Animation.hpp"

namespace reelhaven {

/// An edge winner's bonus bank, multiplier and winnings, as the server sent them. It shows itself as soon as it is
/// made.
class EdgeWinnerScoreboard final : public engine::Sprite {
public:
    /// The callback comes when the figures have been counted and seen, unless the board has been disposed by then.
    EdgeWinnerScoreboard(const BonusRoundWinData& win, std::function<void()> onShown);

    double bonusBank() const { return _bonusBank; }
    void setBonusBank(double amount);
    double multiplier() const { return _multiplier; }
    void setMultiplier(double multiplier);
    double winnings() const { return _winnings; }
    void setWinnings(double amount);

private:
    void playSheenOver(const TextFieldOrvane& bar);

    double _bonusBank = 0;
    double _multiplier = 0;
    double _winnings = 0;
    TextFieldPtr _bonusBankText;
    AnimatedNumberPtr _multiplierNumber;
    TextFieldPtr _winningsText;
    AnimationPtr _sheen;
};

}
