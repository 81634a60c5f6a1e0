/*
 * Throws a burst of gems out of a point in a scene. startEmittingGems() books one timer per gem,
 * and from then on each gem moves itself through fly() on every frame until it disposes itself.
 */
#include "gamemodule/games/cavernQuest/bonus/rounds/Gem.hpp"

#include "engine/core/Loop.hpp"
#include "gamemodule/games/cavernQuest/bonus/QuestPieces.hpp"
#include "games/slots/Pieces.hpp"

#include <numbers>

namespace reelhaven {

using namespace engine;

namespace {

constexpr std::array<std::string_view, 4> TEXTURES{"tomb_coin", "tomb_diamond", "tomb_ruby", "tomb_emerald"};
constexpr double GRAVITY = 0.3;
constexpr int GEMS_IN_BURST = 20;
constexpr Seconds GEM_INTERVAL = 0.05s;

}

Gem::Gem()
    : _image(addCentredPicture(*this, TEXTURES.at(static_cast<std::size_t>(randomBetween(0, TEXTURES.size())))))
    , _velocity{randomBetween(-2, 2), -12 - randomBetween(0, 6)}
    , _spin(randomBetween(-0.1, 0.1))
{
    setName("gem");
    setScale(1.2);
    _image->setY(_image->height() / 2);
    _image->setRotation(randomBetween(0, 2 * std::numbers::pi));

    // At first it is still inside what it comes out of.
    setMask(Rectangle{-400, -800, 800, 800});
    // The mask shows only what is above the origin, and the image starts below it, so the gem
    // seems to emerge. Left in place, it would hide the gem again on its way down.
    after(lifetime(), 0.5s, [this] { clearMask(); });
    on(ENTER_FRAME, lifetime(), [this] { fly(); });
}

void Gem::fly()
{
    // Speeds are per frame. A gem leaving at -12 loses 0.3 each frame, so it rises for 40 frames
    // and then falls.
    _image->setPosition(_image->position() + _velocity);
    _image->setRotation(_image->rotation() + _spin);
    _velocity.y += GRAVITY;
    if (--_framesLeft == 0) {
        dispose();
    }
}

void startEmittingGems(Sprite& scene, Point source, Seconds delay)
{
    for (int i = 0; i < GEMS_IN_BURST; ++i) {
        // The timers are bound to the scene that they refer to. With a delay of 0.6s the gems
        // appear from 0.6s to 1.55s.
        after(scene.lifetime(), delay + GEM_INTERVAL * i, [&scene, source] { scene.add<Gem>()->setPosition(source); });
    }
}

}
