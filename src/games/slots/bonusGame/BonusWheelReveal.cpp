/*
 * Steps a single wheel animation through the types by tweening a position from 0 to a step count,
 * where each step modulo five picks the type to show. The chosen type has to be stored first:
 * showWheelReveal takes the step count from it as it builds the timeline, and showWinner makes the
 * win animation's name from it. A sound loops from the start of the spin until showWinner or
 * disposal stops it.
 */
#include "games/slots/bonusGame/BonusWheelReveal.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/core/Text.hpp"
#include "engine/tween/Timeline.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "gamemodule/services/RHSoundManager.hpp"
#include "games/slots/Pieces.hpp"
#include "games/slots/reels/ScreenTransition.hpp"
#include "games/trellion/resources/GameArea.hpp"

#include <algorithm>

namespace reelhaven {

using engine::Tween;

namespace {

using WheelTypes = std::array<std::string_view, 5>;

// The order matters: a type's index is the number of steps added after the whole turns. The names
// also serve as animation names.
constexpr WheelTypes LUCKY_DIALS_TYPES{"ultimo", "fourway", "quattro", "twintop", "tripletto"};
constexpr WheelTypes CARNIVAL_TYPES{"shanghai", "melbourne", "london", "lasvegas", "tokyo"};

constexpr double SIGN_TOP = 25;
constexpr double WHEEL_DROP = 50;
constexpr engine::Property SPIN_POSITION =
    engine::propertyOf<&BonusWheelReveal::wheelSpinAnimPosition, &BonusWheelReveal::setWheelSpinAnimPosition>;

void play(Animation& animation, std::string_view name, bool looping)
{
    animation.setLooping(looping);
    animation.playByName(name);
}

}

BonusWheelReveal::BonusWheelReveal(SlotFamilyEnum family)
    : _isLuckyDials(family == SlotFamilyEnum::BONUS)
    , _sign(add<Animation>("RHReveal_Sign"))
    , _wheel(add<Animation>(_isLuckyDials ? RHGameAssets::RH_REVEAL_ANIM : RHGameAssets::CARNIVAL_WHEEL))
{
    setName("wheelReveal");
    const double width = GameArea::stageWidth();
    const double height = GameArea::stageHeight();

    _sign->setScale(GameArea::scaleX());
    _sign->setPosition(width / 2, SIGN_TOP);

    _wheel->setName("revealedWheel");
    _wheel->setScale(GameArea::scaleX());
    // One stage width right of the centre, so the slide by minus one stage width in
    // showWheelReveal ends in the middle.
    _wheel->setPosition(width / 2 + width, height / 2 + WHEEL_DROP * GameArea::scaleY());
    _wheel->setAlpha(0.4);
    setWheelSpinAnimPosition(0);

    const auto cover = addNineSlice(*this, "transitionBG", {13, 13, 1, 1}, {0, 0, width, height});
    cover->setAlpha(0);
    // Invisible but touchable, and added last, so it lies above the sign and the wheel.
    cover->setTouchable(true);
}

void BonusWheelReveal::revealBonusGameType(std::string_view wheelType)
{
    _chosenType = engine::toLowerCase(wheelType);
}

void BonusWheelReveal::showWheelReveal()
{
    // The spin runs from 3.35s to 7.35s, and the winner follows at 7.85s, so the wheel rests on
    // the last step for half a second before the win animation replaces it.
    engine::Timeline(lifetime())
        .insert(
            0s,
            Tween(*_wheel, SCREEN_TRANSITION_TIME).by(X, -GameArea::stageWidth()).to(ALPHA, 1).ease(screenTransition()))
        .insert(0.85s, [this] { play(*_sign, "sign_in", false); })
        .insert(1.85s, [this] { play(*_sign, "sign_idle", true); })
        .insert(3.35s, [] { SoundManager::getInstance().playSound(RHSoundManager::REELHAVEN_REVEAL_DECISION_LOOP); })
        .insert(3.35s, Tween(*this, 4s).to(SPIN_POSITION, static_cast<double>(stepCount())))
        .insert(7.85s, [this] { showWinner(); });
}

void BonusWheelReveal::hideWheelReveal()
{
    play(*_sign, "sign_out", false);

    // Carnival Loops' bonus wheel comes in from the right at this moment, so there the reveal makes way to the left.
    Tween(*_wheel, SCREEN_TRANSITION_TIME)
        .by(X, _isLuckyDials ? GameArea::stageWidth() : -GameArea::stageWidth())
        .ease(screenTransition())
        .start(lifetime());
}

void BonusWheelReveal::setWheelSpinAnimPosition(double position)
{
    // The tween hands in fractions. The whole number kept here picks the type: step 37 shows index
    // 37 % 5 = 2.
    _wheelSpinAnimPosition = engine::toUint32(position);
    const WheelTypes& types = _isLuckyDials ? LUCKY_DIALS_TYPES : CARNIVAL_TYPES;
    _wheel->playByName(types[_wheelSpinAnimPosition % types.size()]);
}

void BonusWheelReveal::onDispose()
{
    // Disposal can come before showWinner has stopped the loop, and the shared sound manager would
    // play it on after the reveal is gone.
    SoundManager::getInstance().stopSound(RHSoundManager::REELHAVEN_REVEAL_DECISION_LOOP);
    Sprite::onDispose();
}

// Seven turns of five make 35 steps. With quattro, at index 2, it is 37; a type found in neither
// table leaves 35, which lands on the first entry.
std::size_t BonusWheelReveal::stepCount() const
{
    const std::size_t wholeTurns = MIN_WHEEL_TURNS * WheelTypes().size();
    for (const WheelTypes& types : {LUCKY_DIALS_TYPES, CARNIVAL_TYPES}) {
        if (const auto* found = std::ranges::find(types, _chosenType); found != types.end()) {
            return wholeTurns + static_cast<std::size_t>(found - types.begin());
        }
    }
    return wholeTurns;
}

void BonusWheelReveal::showWinner()
{
    play(*_wheel, _chosenType + "_win", true);
    SoundManager::getInstance().stopSound(RHSoundManager::REELHAVEN_REVEAL_DECISION_LOOP);
    SoundManager::getInstance().playSound(RHSoundManager::REELHAVEN_REVEAL_DECISION_LOOP_END);
}

}
