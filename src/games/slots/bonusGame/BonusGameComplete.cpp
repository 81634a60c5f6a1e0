/*
 * Builds a result plate in two groups, one parked below the stage and one above, and slides them
 * together over a darkening background when shown. Whether the winnings are above 0, fixed at
 * construction, chooses the win or the consolation layout, and whether coins glint and a number
 * counts up. The count is a tween on the visibleBonus property, whose setter hands rounded values
 * to the number.
 */
#include "games/slots/bonusGame/BonusGameComplete.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/core/Random.hpp"
#include "engine/tween/Tween.hpp"
#include "gamemodule/data/RHFonts.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "games/slots/Pieces.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "infrastructure/services/Services.hpp"

#include <cmath>
#include <numbers>

namespace reelhaven {

using engine::Point;
using engine::Tween;

namespace {

constexpr engine::Rectangle PLATE{-340, -210, 680, 420};
constexpr engine::Rectangle PLATE_GRID{23, 23, 55, 51};
constexpr double CHIP_OFFSET = 23;
constexpr engine::Circle SPARKLES{{0, -42}, 112};

}

BonusGameComplete::BonusGameComplete(double winnings, const NumberStyle& style)
    : _winnings(winnings)
    , _style(style)
    , _background(addCentredPicture(*this, "bonus_winnings_back"))
    , _lowerGroup(add<Sprite>())
    , _upperGroup(add<Sprite>())
{
    setName("bonusResult");
    setVisible(false);

    // The owner scales this sprite, so the stage's height is turned into local units: 600 at a
    // scale of 0.5 gives 1200. Each group starts that far from the centre, out of sight.
    const double height = GameArea::stageHeight() / GameArea::scaleY();
    _background->setSize(GameArea::visibleWidth(), height);
    _background->setAlpha(0);
    _lowerGroup->setY(height);
    _upperGroup->setY(-height);

    addNineSlice(*_lowerGroup, "social_slice", PLATE_GRID, PLATE);
    addPicture(*_lowerGroup, "corner_pattern", {PLATE.x, PLATE.y});
    // The scale of -1 turns the same picture half round for the opposite corner.
    addPicture(*_lowerGroup, "corner_pattern", {PLATE.right(), PLATE.bottom()})->setScale(-1);
    addCentredPicture(*_lowerGroup, "bigchip", {0, hasWon() ? CHIP_OFFSET : -CHIP_OFFSET});

    if (hasWon()) {
        addPicture(*_lowerGroup, "winnings", {-225, 140});
        addCentredPicture(*_upperGroup, "congratulations", {0, -160});
    } else {
        addCentredPicture(*_lowerGroup, "nice_try", {0, 125});
        addCentredText(*_lowerGroup, RHFonts::AVENIR_NEXT_CONDENSED_COMMON, 28, {0, 178}, {400, 40})
            ->setText("BONUS BANK SAVED");
    }
}

void BonusGameComplete::show()
{
    setVisible(true);
    Tween(*_lowerGroup, 0.5s).to(Y, 0).delay(0.2s).start(lifetime());
    Tween(*_upperGroup, 0.5s).to(Y, 0).delay(0.2s).start(lifetime());
    Tween(*_background, 0.3s).to(ALPHA, 0.7).delay(0.2s).start(lifetime());
    if (hasWon()) {
        every(lifetime(), 0.1s, [this] { addSparkle(); });
        // By then the plate has landed, after 0.2 s of delay and 0.5 s of slide.
        after(lifetime(), 0.8s, [this] { countUp(); });
    }
}

void BonusGameComplete::hide()
{
    Tween(*this, 0.5s).to(ALPHA, 0).start(lifetime());
}

void BonusGameComplete::setVisibleBonus(double value)
{
    _visibleBonus = value;
    // There is no number until countUp makes it. Only the shown figure is rounded: at 12.5 it
    // reads 13, and the property stays 12.5.
    if (_number) {
        _number->changeValue(engine::roundHalfUp(value));
    }
}

void BonusGameComplete::addSparkle()
{
    const double angle = Services::context().get<engine::Random>().between(0, 2 * std::numbers::pi);
    // An angle of 0 puts the glint at (112, -42), the rightmost point of the circle.
    addOneShot(*_lowerGroup, RHGameAssets::COIN_GLINT,
               SPARKLES.center + Point{std::cos(angle), std::sin(angle)} * SPARKLES.radius);
}

void BonusGameComplete::countUp()
{
    _number = _lowerGroup->add<AnimatedNumber>(_style);
    _number->setName("winnings");
    _number->animateInAndStay("0", 0.25, false);
    _number->applyScale(0.9);
    _number->setPosition(110, 160);
    // Started once the number exists, so that each step of the count from 0 has something to
    // update.
    Tween(*this, 1s)
        .to(engine::propertyOf<&BonusGameComplete::visibleBonus, &BonusGameComplete::setVisibleBonus>, _winnings)
        .ease(engine::ease::cubicOut)
        .start(lifetime());
}

}
