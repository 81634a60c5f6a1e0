/*
 * Builds a looping animation of the fairground and hands it to the base as its node.
 * makeFairground is a free function because the base constructor needs the finished node before
 * this object exists.
 */
#include "gamemodule/games/carnivalLoops/CLBackground.hpp"

#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "games/trellion/spriter/Animation.hpp"

namespace reelhaven {

namespace {

engine::NodePtr makeFairground()
{
    const AnimationPtr fairground = Animation::getAnimation(RHGameAssets::CARNIVAL_BACKGROUND, 0.2);
    fairground->setLooping(true);
    fairground->playByName("background");
    return fairground;
}

}

CLBackground::CLBackground()
    : WheelMachineBackground(makeFairground(), 1)
{
}

}
