#pragma once

#include "engine/core/Clock.hpp"
#include "games/trellion/spriter/Animation.hpp"

// What the scenes of the quest are put together with.
namespace reelhaven {

/// A player that shows nothing until it is played. It takes no touches.
AnimationPtr addAnimation(engine::Sprite& parent, std::string_view fileName, engine::Point position = {});

/// Plays the file's first animation, and disposes the player at its end.
void playAndDispose(Animation& animation);

/// Swells to this scale and back to 1, once a second, for as long as the owner lasts.
void pulse(engine::Node& node, double scale, engine::Lifetime& owner);

/// For looks alone. The highest value is left out.
double randomBetween(double lowest, double highest);

/// As in "x1.5".
std::string multiplierText(double multiplier);

}
