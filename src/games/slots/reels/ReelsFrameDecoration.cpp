/*
 * Sets looping lights around a rectangle in opposite pairs: each light on the right or the top has
 * a partner at the point mirrored through the centre, flipped or turned to match.
 */
#include "games/slots/reels/ReelsFrameDecoration.hpp"

#include "games/trellion/resources/GameArea.hpp"
#include "games/trellion/spriter/Animation.hpp"

#include <numbers>

namespace reelhaven {

namespace {

constexpr int LIGHTS_PER_SIDE = 3;
constexpr double SIDE_INSET = 60;
constexpr int LIGHTS_PER_ROW = 7;
constexpr double ROW_INSET = 70;
constexpr double ROW_STEP = 103;
constexpr double QUARTER_TURN = std::numbers::pi / 2;

}

ReelsFrameDecoration::ReelsFrameDecoration(double width, double height, std::string_view animationName)
{
    setName(std::string(animationName));
    setTouchable(false);

    const double sideStep = GameArea::is4to3AspectRatio() ? 165 : 113;
    for (int k = 0; k < LIGHTS_PER_SIDE; ++k) {
        // For a height of 500 and a step of 113, the right side gets 190, 77 and -36, and the left
        // side -190, -77 and 36.
        const double y = height / 2 - SIDE_INSET - k * sideStep;
        addLight(animationName, width / 2, y);
        addLight(animationName, -width / 2, -y).setScaleY(-1);
    }
    for (int k = 0; k < LIGHTS_PER_ROW; ++k) {
        const double x = width / 2 - ROW_INSET - k * ROW_STEP;
        addLight(animationName, x, -height / 2).setRotation(-QUARTER_TURN);
        addLight(animationName, -x, height / 2).setRotation(QUARTER_TURN);
    }
}

engine::Node& ReelsFrameDecoration::addLight(std::string_view animationName, double x, double y)
{
    const auto light = add<Animation>(animationName);
    light->setPosition(x, y);
    light->setLooping(true);
    light->playByIndex(0);
    // The parent holds the light, so the reference stays good after the local pointer is gone.
    return *light;
}

}
