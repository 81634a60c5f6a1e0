/*
 * Draws a badge with a number on it and changes both according to a count and a background type.
 * The setters only record new values; `update` brings them to the screen, so a caller sets first
 * and updates afterwards. A changed count makes the badge pulse, while a changed badge picture may
 * start a short effect. `reset` returns to the hidden default state without waiting for an
 * `update`.
 */
#include "games/slots/leaderboard/ScatterCounter.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "games/slots/Pieces.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/spriter/Animation.hpp"

#include <utility>

namespace reelhaven {

using namespace engine;

namespace {

constexpr Logger LOG("ScatterCounter");

constexpr double PULSE_SCALE = 1.75;
constexpr Seconds HALF_PULSE = 0.25s;
constexpr double TURN_FROM = -2.035;
constexpr Point EFFECT_POSITION{86, 8};
constexpr Seconds EFFECT_DELAY = 0.5s;

}

ScatterCounter::ScatterCounter(const ScatterCounterSkin& skin)
    : _skin(skin)
{
    setName("scatterCounter");
    setTouchable(false);
    _background->setName("badge");
    _background->setPosition(skin.offsetFromLeft, skin.offsetFromTop);
    _countText = addCentredText(*this, skin.fontType, skin.fontSize, _background->position(), {30, 40});
    _countText->setText("0");
}

void ScatterCounter::setUp()
{
    IScatterCounter::setUp();
    // Draws the first state here and not in the constructor, because `update` calls virtual
    // methods, and a subclass's overrides are not reached while the base is being constructed.
    update();
}

void ScatterCounter::setBackgroundType(std::string_view type)
{
    _backgroundType = type;
    // Only marks the change. The texture is looked up at the next `update`, however many types are
    // set before it.
    _backgroundToChange = true;
}

void ScatterCounter::update()
{
    // A count of 0 hides the default badge, but a seat with another type keeps its badge even at
    // 0.
    setVisible(_count > 0 || _backgroundType != TYPE_DEFULT);
    updateTextVisibility();
    // Must come before the text is set below: the old text is what the new count is compared with.
    // With "2" on the badge and a count of 3 it pulses; once the text reads "3", a further
    // `update` does not.
    if (updateWithAnimation()) {
        pulse();
    }
    if (_backgroundToChange) {
        changeBackground();
    }
    _countText->setText(std::to_string(_count));
}

void ScatterCounter::reset()
{
    setVisible(false);
    _count = 0;
    _backgroundType = TYPE_DEFULT;
    removeEffect();
    // A pulse that is cut short must not leave the badge swollen.
    _pulse.clear();
    _countText->setScale(1);
    _background->setScale(1);
    changeBackground();
}

bool ScatterCounter::updateWithAnimation() const
{
    return _backgroundType == TYPE_DEFULT && countHasChanged();
}

std::string_view ScatterCounter::getBackgroundTextureName() const
{
    // This asks for the exact type, whereas `isStarType` accepts longer names too. A subclass with
    // a longer star type has to override this method to give it a badge.
    if (_backgroundType == TYPE_STARPLAYER) {
        return _skin.starPlayerTextureName;
    }
    if (_backgroundType == TYPE_SEATED) {
        return _skin.seatedTextureName;
    }
    if (_backgroundType == TYPE_DEFULT) {
        return _skin.defaultTextureName;
    }
    LOG.warn("Can't find correct texture for type=" + _backgroundType);
    return {};
}

void ScatterCounter::updateTextVisibility()
{
    _countText->setVisible(_backgroundType != TYPE_SEATED && !isStarType());
}

bool ScatterCounter::isStarType() const
{
    return _backgroundType.find(TYPE_STARPLAYER) != std::string::npos;
}

bool ScatterCounter::countHasChanged() const
{
    return _countText->text() != std::to_string(_count);
}

void ScatterCounter::pulse()
{
    removeEffect();
    _pulse.clear();
    // Number and badge swell together from 0 s to 0.25 s, up to 1.75, and are back at 1 after 0.5
    // s.
    for (Node* part : std::initializer_list<Node*>{_countText.get(), _background.get()}) {
        _pulse.insert(0s, Tween(*part, HALF_PULSE).to(SCALE, PULSE_SCALE).ease(ease::quadInOut))
            .insert(HALF_PULSE, Tween(*part, HALF_PULSE).to(SCALE, 1).ease(ease::quadInOut));
    }
    if (_skin.isBackgroundRotatingOnUpdate) {
        Tween(*_background, 1s).fromTo(ROTATION, TURN_FROM, 0).ease(ease::quadInOut).start(lifetime());
    }
}

void ScatterCounter::changeBackground()
{
    _backgroundToChange = false;
    const std::string_view textureName = getBackgroundTextureName();
    // The same picture again leaves a running effect undisturbed, and the font colour is not asked
    // for either.
    if (textureName == _backgroundName) {
        return;
    }
    _backgroundName = textureName;
    showCentred(*_background, textureName.empty() ? nullptr : AssetsManager::getTexture(textureName));
    _countText->setColor(fontColour());

    if (_backgroundType == TYPE_SEATED) {
        playEffect(_skin.seatedPlayerAnimation);
    } else if (_backgroundType == TYPE_STARPLAYER) {
        playEffect(_skin.starPlayerAnimation);
    }
}

void ScatterCounter::playEffect(std::string_view animationName)
{
    removeEffect();
    _effect = add<Animation>(animationName, 0.5);
    Animation& effect = *_effect;
    effect.setPosition(EFFECT_POSITION);
    effect.playByIndex(0);
    effect.stop();
    // The effect holds still for half a second and then plays. The delay is tied to the effect's
    // own lifetime, since the callback keeps a bare reference to it.
    after(effect.lifetime(), EFFECT_DELAY, [&effect] { playOnceAndVanish(effect); });
}

void ScatterCounter::removeEffect()
{
    if (_effect) {
        std::exchange(_effect, nullptr)->dispose();
    }
}

}
