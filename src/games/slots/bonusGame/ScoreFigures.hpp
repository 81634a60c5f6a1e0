#pragma once

#include "games/slots/controlpanel/AnimatedNumber.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"

// What the scoreboards of the bonus wheel have in common.
namespace reelhaven::ScoreFigures {

inline constexpr engine::Color BONUS_BANK_LILAC = 0xB287FA;
inline constexpr engine::Color CHIPS_GOLD = 0xEDAC4D;

/// With thousands separators and one decimal at most, which is cut and not rounded.
std::string format(double value);

/// One line that shrinks to fit its box.
TextFieldPtr addAmount(engine::Sprite& board, const engine::Rectangle& box, int size, engine::Color color);
void showMultiplier(AnimatedNumber& number, double multiplier, double scale);

}
