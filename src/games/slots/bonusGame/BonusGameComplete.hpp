#pragma once

#include "engine/display/Sprite.hpp"
#include "games/slots/controlpanel/AnimatedNumber.hpp"

namespace reelhaven {

/// The result of a bonus: the winnings counting up, or a consolation. Its owner centres it and gives it the stage's
/// scale. It is hidden until `show`.
class BonusGameComplete final : public engine::Sprite {
public:
    BonusGameComplete(double winnings, const NumberStyle& style);

    void show();
    void hide();

    /// The value that the count has reached.
    double visibleBonus() const { return _visibleBonus; }
    void setVisibleBonus(double value);

private:
    bool hasWon() const { return _winnings > 0; }
    void addSparkle();
    void countUp();

    double _winnings;
    NumberStyle _style;
    double _visibleBonus = 0;
    engine::NodePtr _background;
    engine::SpritePtr _lowerGroup;
    engine::SpritePtr _upperGroup;
    AnimatedNumberPtr _number;
};

}
