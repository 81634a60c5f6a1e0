/*
 * Takes a slot through its two lives. While it is open to picking, a trigger selects it, disables
 * it and reports its index, and the clips lead from the select clip to the looping locked one.
 * Later it holds one ball at a time, whose arrival is lit by a flash in a tint chosen by the
 * ball's texture.
 */
#include "gamemodule/games/gummyFall/bonusgame/GFSelectionPanelButton.hpp"

#include "engine/tween/Tween.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "gamemodule/games/gummyFall/bonusgame/GFBall.hpp"
#include "gamemodule/services/RHSoundManager.hpp"
#include "games/slots/Pieces.hpp"
#include "games/trellion/spriter/Animation.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {
namespace {

constexpr double BALL_GROWTH = 3;

// A texture that is not in the table gets white.
engine::Color flashTintOf(std::string_view ballTexture)
{
    constexpr std::pair<std::string_view, engine::Color> TINTS[]{
        {"ball_blue", 0x5951D4}, {"ball_diamond", 0xE75E09}, {"ball_green", 0x009753},
        {"ball_lime", 0x3589AA}, {"ball_orange", 0x4E8CA4},  {"ball_purple", 0xA935D3},
        {"ball_red", 0xFF374B},  {"ball_violet", 0x9F3FC2},  {"ball_yellow", 0xBD880A},
    };
    for (const auto& [texture, tint] : TINTS) {
        if (texture == ballTexture) {
            return tint;
        }
    }
    return engine::WHITE;
}

}

GFSelectionPanelButton::GFSelectionPanelButton(double size, std::size_t index)
    : AnimatedButton(size, size, RHGameAssets::GF_SLOT_SELECT, &Services::componentFactory())
    , _index(index)
{
    setName("slot" + std::to_string(index));
    // With the pivot in the middle, children still count from the corner, so the ball and the
    // flash are placed at the pivot.
    setPivot(size / 2, size / 2);
}

void GFSelectionPanelButton::setSelected(bool selected)
{
    _selected = selected;
    setEnabled(!selected);
    // The select clip must run once and end, as its callback then starts the locked loop.
    setLooping(false);
    if (selected) {
        play(SELECT, [this] { setLucky(true); });
        SoundManager::getInstance().playSound("GUMMY_FALL_BONUS_SELECTION_" + std::to_string(_index));
    } else {
        play(PICK_ME);
    }
}

void GFSelectionPanelButton::setIdle()
{
    play(IDLE);
}

// False changes nothing; `setSelected` and `setIdle` are the ways to another clip.
void GFSelectionPanelButton::setLucky(bool lucky)
{
    if (lucky) {
        setLooping(true);
        play(LOCKED);
    }
}

// The slot owns its ball: a former one is disposed of, and null just empties the slot.
void GFSelectionPanelButton::setRandomBall(std::shared_ptr<GFBall> ball)
{
    if (const auto previous = std::exchange(_randomBall, std::move(ball))) {
        previous->dispose();
    }
    if (_randomBall) {
        flash(flashTintOf(_randomBall->getTextureName()));
        addChild(_randomBall);
        _randomBall->setPosition(pivotX(), pivotY());
        _randomBall->setSize(_randomBall->width() + BALL_GROWTH, _randomBall->height() + BALL_GROWTH);
    }
}

void GFSelectionPanelButton::setUp()
{
    AnimatedButton::setUp();
    // Keeps picked slots, which are disabled, fully opaque.
    setAlphaWhenDisabled(1);
    setIdle();
    on(engine::TRIGGERED, lifetime(), [this] {
        if (enabled()) {
            // Selects before reporting, so a listener that counts the selected slots includes this
            // one.
            setSelected(true);
            dispatchEvent(SELECTED, _index);
        }
    });
}

void GFSelectionPanelButton::flash(engine::Color tint)
{
    const AnimationPtr light = addOneShot(*this, RHGameAssets::GF_SYMBOL_FX, {pivotX(), pivotY()});
    light->setColor(tint);
    engine::Tween(*light, 1s).to(SCALE, 1.25).to(ALPHA, 0).start(lifetime());
}

}
