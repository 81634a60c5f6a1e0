/*
 * Hangs a cage from an anchor and keeps its two layers moving as one. The back layer rotates about
 * the anchor with the chain, the cage's back and the gizmo holder in it, while repositionBars()
 * copies that motion to the bars in the unrotated front layer. The constructor starts the endless
 * swing.
 */
#include "gamemodule/games/cavernQuest/bonus/rounds/Cage.hpp"

#include "engine/tween/Timeline.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "gamemodule/games/cavernQuest/bonus/QuestPieces.hpp"
#include "games/slots/Pieces.hpp"

#include <cmath>

namespace reelhaven {

using namespace engine;

namespace {

// Measured from the cage's middle to each link's lower edge: the first ends at 384 - 130 = 254
// below the anchor, the last 63 above it.
constexpr std::array<double, 6> LINK_OFFSETS{-130, -193, -257, -320, -384, -447};
constexpr double BARS_DROP = 404;
constexpr double SWING_ANGLE = 0.05;

/// The places wind outwards by the golden angle, so no two seats share one.
constexpr double SPIRAL_TURN = 2.399;
constexpr double SPIRAL_RADIUS = 65;
constexpr double SPIRAL_STRETCH = 1.5;
constexpr double SPIRAL_DROP = 394;

}

Cage::Cage(Point anchor)
{
    _backLayer->setPosition(anchor);
    _frontLayer->setPosition(anchor);
    for (const double offset : LINK_OFFSETS) {
        const ImagePtr link = addCentredPicture(*_backLayer, "bonus_chain");
        link->setPosition(-6, DROP - link->height() / 2 + offset);
    }
    _back = addCentredPicture(*_backLayer, "bonus_cage", {0, DROP});
    _gizmoHolder = _backLayer->add<Sprite>();
    // With its origin at the cage's middle, shrinkCage() draws the gizmos in towards that point.
    _gizmoHolder->setY(DROP);
    _bars = addCentredPicture(*_frontLayer, "bonus_cage_bars");
    swing();
}

void Cage::swing()
{
    _backLayer->setRotation(-SWING_ANGLE);
    repositionBars();

    const Seconds time(randomBetween(1.4, 2.4));
    Timeline cycle(_backLayer->lifetime());
    cycle.repeat(Tween::FOREVER);
    // The two halves run from -0.05 to 0.05 and back, so each repeat begins where the last one
    // ended, without a jump.
    for (const double angle : {SWING_ANGLE, -SWING_ANGLE}) {
        cycle.append(
            Tween(*_backLayer, time).fromTo(Node::ROTATION, -angle, angle).ease(ease::quadInOut).onUpdate([this] {
                repositionBars();
            }));
    }
}

void Cage::repositionBars()
{
    _bars->setRotation(_backLayer->rotation());
    // Finds where the bars' resting point lands after the rotation. Both layers share the anchor,
    // so it is subtracted to get front-layer coordinates. At rest this gives (0, 404); at full
    // swing the bars are about 20 to the side.
    _bars->setPosition(_backLayer->transform().apply(Point{0, BARS_DROP}) - _backLayer->position());
}

Point Cage::placeOf(std::size_t seat) const
{
    const auto steps = static_cast<double>(seat);
    // The radius grows ever more slowly and stays below 65, which bounds the spiral. Seat 0 gets
    // radius 0 and hangs at (0, 394); seat 1 gets 13 and lands near (-14, 403), before the swing
    // is applied.
    const double radius = SPIRAL_RADIUS * (1 - std::pow(0.8, steps));
    const double angle = SPIRAL_TURN * steps;
    return _backLayer->transform().apply(
        Point{SPIRAL_STRETCH * radius * std::cos(angle), radius * std::sin(angle) + SPIRAL_DROP});
}

void Cage::glow()
{
    const AnimationPtr light = addAnimation(*_backLayer, RHGameAssets::CQ_BONUS_B_CAGE_SELECT, _back->position());
    // Behind the chain and the cage, yet in the layer that swings, so the light follows the cage.
    _backLayer->setChildIndex(*light, 0);
    playAndDispose(*light);
}

void Cage::shrinkCage()
{
    for (const NodePtr& part : {_back, _bars, NodePtr(_gizmoHolder)}) {
        Tween(*part, 0.2s).to(Node::SCALE, 0).start(part->lifetime());
    }
}

}
