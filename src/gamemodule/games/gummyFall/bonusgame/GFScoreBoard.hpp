#pragma once

#include "games/trellion/components/TextFieldOrvane.hpp"

#include <set>

namespace reelhaven {

/// One bonus player's picks, bonus bank and growing reward, about its origin.
class GFScoreBoard final : public engine::Sprite {
public:
    GFScoreBoard();

    void setBonusBank(double bank);
    double getChipsRewarded() const { return _reward; }

    /// Marks one pick. A slot that the panel does not have is ignored.
    void setLuckyPosition(double slot);

    /// The picks that count.
    void setLuckyPositions(const std::set<std::size_t>& slots);

    /// A ball has landed. It only matters in one of the board's lucky slots.
    void update(std::size_t slot, std::string_view colour, double prize);

    /// Counts the reward again from the balls that have landed, at newer prizes.
    void followPrizes(const std::function<double(std::string_view colour)>& prizeOf);

    /// The reward as it is shown while it counts up.
    double tweeningReward() const { return _shownReward; }
    void setTweeningReward(double reward);

    std::optional<std::uint32_t> seatNumber;
    bool isMe = false;

private:
    void showLanding(engine::Point mark, std::string_view colour, double prize);

    double _bonusBank = 0;
    double _reward = 0;
    double _shownReward = 0;
    std::set<std::size_t> _luckyPositions;

    /// The colours of the balls that have landed in the lucky slots.
    std::vector<std::string> _landed;
    engine::Handle _count;
    std::vector<engine::ImagePtr> _marks;
    TextFieldPtr _bankText;
    TextFieldPtr _rewardText;
};

}
