/*
 * Derives the layout scale and screen shape from the current stage's size, and keeps the platform
 * name in one object of the service context.
 */
#include "games/trellion/resources/GameArea.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/display/Stage.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven::GameArea {
namespace {

struct Platform {
    std::string name;
};

}

double stageWidth()
{
    return engine::Stage::current().width();
}

double stageHeight()
{
    return engine::Stage::current().height();
}

double scaleX()
{
    // A stage 800 pixels high gives 104.17, which rounds to 104 and so to 1.04.
    return engine::roundHalfUp(100 * stageHeight() / DESIGNED_GAME_HEIGHT) * 0.01;
}

double scaleY()
{
    return scaleX();
}

double visibleWidth()
{
    return stageWidth() / scaleX();
}

bool is4to3AspectRatio()
{
    // The same as 3 * width == 4 * height, without a division.
    return (stageWidth() - stageHeight()) * 4 == stageWidth();
}

bool isExtraWideScreen()
{
    return stageWidth() >= 2 * stageHeight();
}

const std::string& platform()
{
    return Services::context().instance<Platform>().name;
}

void setPlatform(std::string name)
{
    Services::context().instance<Platform>().name = std::move(name);
}

}
