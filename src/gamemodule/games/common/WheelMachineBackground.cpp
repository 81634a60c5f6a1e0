#include "gamemodule/games/common/WheelMachineBackground.hpp"

#include "engine/tween/Tween.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/resources/GameArea.hpp"

#include <algorithm>

namespace reelhaven {

namespace {

constexpr engine::Point OVERLAY_SIZE{1363, 800};
constexpr engine::Seconds FADE_TIME{0.5};

/// How much a scene grows, and how far it moves down, to fill an extra-wide screen.
constexpr double WIDE_SCALE = 1.15;
constexpr double WIDE_DROP = 30;

}

WheelMachineBackground::WheelMachineBackground(const engine::NodePtr& scene, double scale)
{
    setName("background");
    setPosition(GameArea::stageWidth() / 2, GameArea::stageHeight() / 2);
    setScale(GameArea::scaleX() * scale);

    addChild(scene);
    if (GameArea::isExtraWideScreen()) {
        scene->setScale(WIDE_SCALE);
        scene->setY(WIDE_DROP);
    }

    _overlay = add<engine::Image>(AssetsManager::getTexture("Bonus_gradient"));
    _overlay->setName("bonusOverlay");
    _overlay->alignPivot();
    // Any narrower than the stage, it would leave a lit strip at the side.
    _overlay->setSize(std::max(OVERLAY_SIZE.x, GameArea::visibleWidth() / scale), OVERLAY_SIZE.y);
    _overlay->setAlpha(0);
    _overlay->setVisible(false);
}

void WheelMachineBackground::showOverlay(bool show)
{
    if (show) {
        _overlay->setVisible(true);
        engine::Tween(*_overlay, FADE_TIME).fromTo(ALPHA, 0, 1).start(lifetime());
    } else {
        engine::Tween(*_overlay, FADE_TIME)
            .to(ALPHA, 0)
            .onComplete([this] { _overlay->setVisible(false); })
            .start(lifetime());
    }
}

}
