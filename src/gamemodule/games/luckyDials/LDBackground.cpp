/*
 * Makes the studio picture first and realigns its pivot, because the shared background takes a
 * finished node in its constructor.
 */
#include "gamemodule/games/luckyDials/LDBackground.hpp"

#include "games/trellion/resources/AssetsManager.hpp"

namespace reelhaven {

namespace {

engine::NodePtr makeStudio()
{
    const auto studio = engine::make<engine::Image>(AssetsManager::getTexture("game_background"));
    studio->alignPivot();
    return studio;
}

}

LDBackground::LDBackground()
    : WheelMachineBackground(makeStudio(), 1.1)
{
}

}
