/*
 * Gives each animation its own timer: a first burst after a staggered delay, then more at a fixed
 * interval, each at a random point of a given area. Fireworks go into a layer of their own and
 * confetti straight into the celebration, so fading the fireworks leaves the confetti as it is.
 * The timers all hang on _bursts, so stopBursts ends them together.
 */
#include "games/slots/bonusGame/Celebration.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Random.hpp"
#include "engine/tween/Tween.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "games/trellion/spriter/Animation.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {
namespace {

using namespace RHGameAssets;

// Each colour comes twice: blue first bursts at 0.65s and, three steps of 0.25s later, at 1.4s.
constexpr std::string_view CONFETTI[]{BONUS_CONFETTI_BLUE, BONUS_CONFETTI_GREEN, BONUS_CONFETTI_RED,
                                      BONUS_CONFETTI_BLUE, BONUS_CONFETTI_GREEN, BONUS_CONFETTI_RED};

constexpr engine::Seconds STAGGER = 0.25s;
constexpr double CONFETTI_SPEED = 1.5;
constexpr double CONFETTI_Y = 450;

}

Celebration::Celebration(std::span<const Firework> fireworks)
{
    setName("celebration");
    setTouchable(false);

    const engine::Rectangle stage{0, 0, GameArea::stageWidth(), GameArea::stageHeight()};
    for (engine::Seconds first = 0.75s; const auto& [file, speed] : fireworks) {
        addBursts(*_fireworks, file, speed, first, 1.4s, stage.inflated(-FIREWORK_BORDER));
        first += STAGGER;
    }
}

void Celebration::addConfetti()
{
    for (engine::Seconds first = 0.65s; const std::string_view file : CONFETTI) {
        // A height of 0 keeps the bursts at CONFETTI_Y, and the width leaves 60 pixels free on
        // both sides.
        addBursts(*this, file, CONFETTI_SPEED, first, 2.5s,
                  {CONFETTI_BORDER, CONFETTI_Y, GameArea::stageWidth() - 2 * CONFETTI_BORDER, 0});
        first += STAGGER;
    }
}

void Celebration::fadeOutFireworks(engine::Seconds time)
{
    engine::Tween(*_fireworks, time).to(ALPHA, 0).start(lifetime());
}

void Celebration::addBursts(Sprite& layer, std::string_view file, double speed, engine::Seconds first,
                            engine::Seconds interval, const engine::Rectangle& area)
{
    const AnimationPtr animation = layer.add<Animation>(file, speed);
    animation->setScale(GameArea::scaleX());
    animation->setLooping(false);

    // The closure holds a copy of the area, because the caller's rectangle is a temporary that is
    // gone when the timer fires.
    const auto burst = [animation, area] {
        auto& random = Services::context().get<engine::Random>();
        animation->setX(random.between(area.x, area.right()));
        animation->setY(random.between(area.y, area.bottom()));
        animation->playByIndex(0);
    };
    after(_bursts, first, [this, interval, burst] {
        burst();
        every(_bursts, interval, burst);
    });
}

}
