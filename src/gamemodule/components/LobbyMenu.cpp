/*
 * Places the buttons on a flattened ring by one shared angle, which the drag and the snap after it
 * change and reposition turns into places, sizes and drawing order. A touch runs from grab through
 * its moves to release, and _touchX is set only in between. The tween that release starts ends
 * with a sheen and a fresh timer.
 */
#include "gamemodule/components/LobbyMenu.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/tween/Tween.hpp"
#include "gamemodule/components/LobbyGameButton.hpp"
#include "gamemodule/data/Machines.hpp"

#include <cmath>

namespace reelhaven {
namespace {

constexpr double STEP = 2 * std::numbers::pi / std::size(MACHINES);
constexpr double VERTICAL_RADIUS = LobbyMenu::RADIUS / 3;

/// Radians for each stage pixel that the finger moves, and for each that it moved in its last frames.
constexpr double DRAG_TURN = 0.002;
constexpr double FLICK_TURN = 0.004;
constexpr std::size_t FLICK_FRAMES = 5;

constexpr engine::Seconds SNAP_TIME = 1s;
constexpr engine::Seconds SHEEN_INTERVAL = 5s;

}

LobbyMenu::LobbyMenu(Sprite& background)
{
    setName("carousel");
    const engine::Rectangle room = background.bounds();
    setPosition(room.center().x, room.center().y - Y_OFFSET);
    // The mask is in the carousel's own coordinates, so the position must be set first. For a
    // background of 1024 by 768 at the origin, y is 344 and the mask begins at 768 - 260 - 344 =
    // 164.
    _reflectionLayer->setMask(
        engine::Rectangle{room.x - x(), room.bottom() - MASK_HEIGHT - y(), room.width, MASK_HEIGHT});

    for (const MachineEntry& machine : MACHINES) {
        const auto button = _buttons.emplace_back(_buttonLayer->add<LobbyGameButton>(machine.icon));
        button->on(engine::TRIGGERED, lifetime(), [this, id = button->name()] { dispatchEvent(PLAY_GAME, id); });
        _reflectionLayer->addChild(button->reflection());
    }
    reposition();
    restartSheenTimer();
    background.addEventListener(engine::TOUCH, this, &LobbyMenu::onTouch);
    addEventListener(engine::TOUCH, this, &LobbyMenu::onTouch);
}

void LobbyMenu::onTouch(const engine::Touch& touch)
{
    if (touch.phase == engine::TouchPhase::Began) {
        grab(touch.position.x);
    } else if (_touchX && touch.phase == engine::TouchPhase::Moved) {
        // A finger that moves 100 to the right takes 0.2 off the angle, which carries a button at
        // the front about 66 to the right.
        _angle += (*_touchX - touch.position.x) * DRAG_TURN;
        _touchX = touch.position.x;
        reposition();
    } else if (_touchX) {
        release(touch.position.x);
    }
}

void LobbyMenu::grab(double x)
{
    // A snap still running would go on writing the angle against the finger.
    _snapping.cancel();
    _sampling.cancel();
    _samples.clear();
    _touchX = x;
    _sampling = on(engine::ENTER_FRAME, lifetime(), [this, x] {
        if (_samples.size() == FLICK_FRAMES) {
            _samples.erase(_samples.begin());
        }
        _samples.push_back(_touchX.value_or(x));
    });
}

void LobbyMenu::release(double x)
{
    // A touch with fewer than five sampled frames counts as no flick, and the ring goes to the
    // nearest step.
    const double flick = _samples.size() == FLICK_FRAMES ? _samples.front() - x : 0;
    _sampling.cancel();
    _touchX.reset();

    const auto onRest = [this] {
        restartSheenTimer();
        playSheen();
    };
    // With eight machines a step is about 0.785. An angle of 1.7 and a flick of 100 give 2.1, or
    // 2.67 steps, so the ring comes to rest at three steps, 2.356.
    _snapping =
        engine::Tween(*this, SNAP_TIME)
            .to(engine::fieldOf<&LobbyMenu::_angle>, engine::roundHalfUp((_angle + flick * FLICK_TURN) / STEP) * STEP)
            .ease(engine::ease::backOutWith(1))
            .onUpdate([this] { reposition(); })
            .onComplete(onRest)
            .start(lifetime());
}

void LobbyMenu::reposition()
{
    double angle = _angle;
    for (const auto& button : _buttons) {
        // At the side of the ring the sine is 0 and the nearness 0.5, which gives scale 0.775 and
        // alpha 0.65.
        const double nearness = (std::sin(angle) - Y_MIN) / (Y_MAX - Y_MIN);
        button->place({RADIUS * std::cos(angle), VERTICAL_RADIUS * std::sin(angle)},
                      std::lerp(SCALE_MIN, SCALE_MAX, nearness));
        button->setAlpha(std::lerp(ALPHA_MIN, ALPHA_MAX, nearness));
        angle += STEP;
    }
    // The lowest button is the nearest and must be drawn last. playSheen also relies on the front
    // button being the last child.
    _buttonLayer->sortChildren([](const Node& a, const Node& b) { return a.y() < b.y(); });
}

void LobbyMenu::restartSheenTimer()
{
    _sheenTimer.cancel();
    _sheenTimer = engine::every(lifetime(), SHEEN_INTERVAL, [this] { playSheen(); });
}

void LobbyMenu::playSheen()
{
    for (const auto& button : _buttons) {
        if (button == _buttonLayer->children().back()) {
            button->play();
        }
    }
}

}
