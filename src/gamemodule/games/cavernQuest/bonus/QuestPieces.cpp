/*
 * Stateless helpers that the quest's scenes and hints share for adding animations, playing them
 * once, pulsing nodes and formatting multipliers. Whatever goes on after a helper returns is tied
 * to a lifetime, either the animation's own or one that the caller passes in.
 */
#include "gamemodule/games/cavernQuest/bonus/QuestPieces.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/core/Random.hpp"
#include "engine/tween/Timeline.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {

using namespace engine;

AnimationPtr addAnimation(Sprite& parent, std::string_view fileName, Point position)
{
    AnimationPtr animation = parent.add<Animation>(fileName);
    animation->setPosition(position);
    animation->setTouchable(false);
    return animation;
}

void playAndDispose(Animation& animation)
{
    // Bound to the animation's own lifetime, because the callback holds only a reference to it.
    animation.whenComplete(animation.lifetime(), [&animation] { animation.dispose(); });
    animation.playByIndex(0);
}

void pulse(Node& node, double scale, Lifetime& owner)
{
    Timeline(owner)
        .repeat(Tween::FOREVER)
        .append(Tween(node, 0.5s).fromTo(Node::SCALE, 1, scale).ease(ease::quadInOut))
        .append(Tween(node, 0.5s).fromTo(Node::SCALE, scale, 1).ease(ease::quadInOut));
}

double randomBetween(double lowest, double highest)
{
    return Services::context().get<Random>().between(lowest, highest);
}

std::string multiplierText(double multiplier)
{
    return "x" + numberToText(multiplier);
}

}
