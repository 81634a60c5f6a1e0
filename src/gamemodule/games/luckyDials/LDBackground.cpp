#include "gamemodule/games/luckyDials/LDBackground.hpp"

#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/resources/GameArea.hpp"

namespace reelhaven {

namespace {

constexpr double WIDE_OVERLAY_WIDTH = 1550;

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
    if (GameArea::isExtraWideScreen()) {
        _overlay->setWidth(WIDE_OVERLAY_WIDTH);
        _overlay->setX(-WIDE_OVERLAY_WIDTH / 2);
    }
}

}
