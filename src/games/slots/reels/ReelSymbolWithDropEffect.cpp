/*
 * Plays a symbol's life in its cell: it falls in, idles, may rise to the win layer and swell, and
 * at last falls out and disposes of itself. The state decides what the idle call at the end of a
 * swell may play, so that a symbol already told to leave does not play its idle clip. Timers and
 * tweens hang on the symbol's lifetime, and those of a swell on a part of it that a new win
 * cancels.
 */
#include "games/slots/reels/ReelSymbolWithDropEffect.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Text.hpp"
#include "engine/tween/Tween.hpp"

namespace reelhaven {

using namespace std::chrono_literals;
using engine::Tween;

namespace {

constexpr double REST_SCALE = 0.85;
constexpr double WIN_SCALE = 1.1;
constexpr double EFFECT_SPEED = 1.8;

}

ReelSymbolWithDropEffect::ReelSymbolWithDropEffect(std::size_t dropIndex, const Layers& layers,
                                                   std::string animationName, engine::Point settledPosition)
    : _layers(layers)
    , _animationName(std::move(animationName))
    , _settledPosition(settledPosition)
{
    setName("symbol" + std::to_string(dropIndex));
    setTouchable(false);
    setPosition(settledPosition);
    _animation->setScale(REST_SCALE);
    play(ANIMATION_IDLE);
}

void ReelSymbolWithDropEffect::dropIn(engine::Seconds delay)
{
    setY(y() - DROP_DISTANCE);
    Tween(*this, GUMMY_DROP_IN_TIME)
        .to(Y, _settledPosition.y)
        .ease(engine::ease::backOut)
        .delay(delay)
        .start(lifetime());
    after(lifetime(), delay + 0.1s, [this] { play(ANIMATION_DROP); });
}

void ReelSymbolWithDropEffect::prepareToDrop()
{
    // A bonus symbol and one in its win keep their clip. The state changes all the same, so the
    // winner takes up the waiting loop when its swell ends.
    if (!isBonusSymbol() && _state != State::WIN_ANIMATION) {
        play(ANIMATION_PREPARE_DROP);
    }
    _state = State::PREPARE_DROP;
}

void ReelSymbolWithDropEffect::dropOut(engine::Seconds delay)
{
    _state = State::DROP;
    if (_winEffect) {
        _winEffect->setAlpha(0);
    }
    // With a background, the symbol falls in that layer. Without one, a symbol still in the
    // effects layer goes at once, and one that has risen for a win still falls.
    if (_layers.background) {
        _layers.background->addChild(share(*this));
    } else if (parent() == &_layers.effects) {
        dispose();
        return;
    }
    Tween(*this, DROP_OUT_TIME)
        .to(Y, _settledPosition.y + DROP_DISTANCE)
        .delay(delay)
        .onComplete([this] { dispose(); })
        .start(lifetime());
}

void ReelSymbolWithDropEffect::playIdleAnimation()
{
    if (_state == State::IDLE) {
        play(ANIMATION_IDLE);
    } else if (_state == State::PREPARE_DROP) {
        play(ANIMATION_PREPARE_DROP);
    }
    _state = State::IDLE;
}

void ReelSymbolWithDropEffect::playWinAnimation(const WinAnimation& win)
{
    _state = State::WIN_ANIMATION;
    rise(ANIMATION_WIN, win.animationSpeed);

    const auto effect = _winEffect = add<Animation>("gummy_fall/symbol_fx");
    effect->playByIndex(0);
    effect->stop();
    effect->setScale(win.fxScale);
    // The effect was added last and would otherwise cover the symbol.
    setChildIndex(*_animation, numChildren() - 1);

    after(lifetime(), win.animationDelay, [this, effect, colour = win.fxColour] {
        if (colour) {
            effect->setColor(*colour);
            effect->setPlaySpeed(EFFECT_SPEED);
            effect->playByIndex(0);
        }
        effect->setAlpha(1);
        // A swell left from an earlier win would shrink this one and call for idling too soon.
        _swell.cancelAll();
        swell(0.4s, 1s);
    });
}

void ReelSymbolWithDropEffect::playDoubleWinAnimation(double animationSpeed)
{
    rise(ANIMATION_DOUBLE_WIN, animationSpeed);
    swell(1s, 1.8s);
}

bool ReelSymbolWithDropEffect::isBonusSymbol() const
{
    return engine::contains(_animationName, "gummy_fall/capsule");
}

void ReelSymbolWithDropEffect::play(Clip clip)
{
    if (!_animationName.empty()) {
        _animation->setLooping(clip == ANIMATION_PREPARE_DROP);
        _animation->playByIndex(clip);
    }
}

void ReelSymbolWithDropEffect::rise(Clip clip, double speed)
{
    _layers.winEffects.addChild(share(*this));
    _animation->setPlaySpeed(speed);
    play(clip);
}

void ReelSymbolWithDropEffect::swell(engine::Seconds shrinkAfter, engine::Seconds idleAfter)
{
    // Only the animation changes size, so the effect behind it keeps its own. For a win it grows
    // until 0.2 s, shrinks from 0.4 s to 0.6 s and makes the idle call at 1 s.
    Tween(*_animation, 0.2s).to(SCALE, WIN_SCALE).start(_swell);
    Tween(*_animation, 0.2s).to(SCALE, REST_SCALE).delay(shrinkAfter).start(_swell);
    after(_swell, idleAfter, [this] { playIdleAnimation(); });
}

}
