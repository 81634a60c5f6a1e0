/*
 * Turns amounts into the text of the boards and sets up the fields that show it.
 */
#include "games/slots/bonusGame/ScoreFigures.hpp"

#include "engine/core/Numbers.hpp"
#include "gamemodule/data/RHFonts.hpp"
#include "infrastructure/goodies/StringUtils.hpp"

namespace reelhaven::ScoreFigures {

std::string format(double value)
{
    // Rounding to two decimals first removes binary noise: 0.3 - 0.1 is held as
    // 0.19999999999999998, which a bare cut would show as 0.1.
    const std::string text =
        StringUtils::insertCommaToThousands(engine::numberToText(StringUtils::roundToTwoDecimals(value)));
    const auto point = text.find('.');
    // Keeps the point and one digit, so 1,234.56 becomes 1,234.5. Text without a point stays
    // whole.
    return point == std::string::npos ? text : text.substr(0, point + 2);
}

TextFieldPtr addAmount(engine::Sprite& board, const engine::Rectangle& box, int size, engine::Color color)
{
    auto field =
        board.add<TextFieldOrvane>(RHFonts::AVENIR_NEXT_CONDENSED_BONUS_LD, box.width, box.height, size, false);
    field->setPosition(box.x, box.y);
    field->setVAlign(engine::VAlign::Center);
    field->setAutoScale(true);
    field->setColor(color);
    return field;
}

void showMultiplier(AnimatedNumber& number, double multiplier, double scale)
{
    number.animateInAndStay("x" + format(multiplier), 0.2);
    number.applyScale(scale);
}

}
