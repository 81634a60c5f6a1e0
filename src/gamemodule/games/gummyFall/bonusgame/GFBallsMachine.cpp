/*
 * Shows the machine as two animations with a layer of moving balls between them. Once
 * fillWithBalls() has been called, balls join one by one, and every frame moves those present and
 * sorts them by depth. The pick animation plays on its own, without touching any ball; the owner
 * places the drawn ball with the help of holePosition().
 */
#include "gamemodule/games/gummyFall/bonusgame/GFBallsMachine.hpp"

#include "engine/core/Loop.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "gamemodule/games/gummyFall/bonusgame/GFBall.hpp"
#include "gamemodule/services/RHSoundManager.hpp"

namespace reelhaven {
namespace {

constexpr int BALL_COUNT = 96;
constexpr double MACHINE_BALLS_OFFSET_Y = -110;
constexpr double HOLE_OFFSET_Y = 162;
constexpr std::size_t PICK_ANIMATION_INDEX = 1;
constexpr std::size_t DROP_ANIMATION_INDEX = 2;

/// A longer step would carry the balls far through the glass.
constexpr engine::Seconds LONGEST_STEP = 0.1s;

}

// The members are initialised in the order of their declaration, which puts the balls between back
// and front.
GFBallsMachine::GFBallsMachine()
    : _back(add<Animation>(RHGameAssets::GF_BALL_MACHINE_BACK))
    , _ballLayer(add<Sprite>())
    , _front(add<Animation>(RHGameAssets::GF_BALL_MACHINE_FRONT))
{
    setName("ballMachine");
    setTouchable(false);
    _back->setLooping(false);
    _back->playByIndex(DROP_ANIMATION_INDEX);
    _ballLayer->setY(MACHINE_BALLS_OFFSET_Y);
    _front->setLooping(false);
    _front->playByIndex(PICK_ANIMATION_INDEX);

    addEventListener(engine::ENTER_FRAME, this, &GFBallsMachine::onEnterFrame);
    after(lifetime(), 1.4s,
          [] { SoundManager::getInstance().playSound(RHSoundManager::GUMMY_FALL_BONUS_MACHINE_FALL); });
}

void GFBallsMachine::fillWithBalls()
{
    for (int ball = 0; ball < BALL_COUNT; ++ball) {
        // Ball 0 comes after 0.5 s and ball 95 after 5.25 s. The timers are tied to lifetime(),
        // since they use this machine.
        after(lifetime(), 0.5s + 0.05s * ball,
              [this] { _balls.push_back(_ballLayer->add<GFBall>(GFBall::getRandomColor())); });
    }
}

void GFBallsMachine::playPickAnimation()
{
    _back->playByIndex(PICK_ANIMATION_INDEX);
    _front->playByIndex(PICK_ANIMATION_INDEX);
    after(lifetime(), 0.7s, [] { SoundManager::getInstance().playSound(RHSoundManager::GUMMY_FALL_BONUS_BALL_SPIT); });
}

engine::Point GFBallsMachine::holePosition() const
{
    return {x(), y() + HOLE_OFFSET_Y};
}

void GFBallsMachine::onEnterFrame(engine::Seconds passed)
{
    for (const auto& ball : _balls) {
        // A frame of 0.5 s counts as 0.1 s: the balls lose the rest and do not catch up.
        ball->update(std::min(passed, LONGEST_STEP));
    }
    // Sorted after all updates, because these change the scales that are compared.
    _ballLayer->sortChildren([](const Node& a, const Node& b) { return GFBall::compare(a, b) < 0; });
}

}
