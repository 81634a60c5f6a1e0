#include "gamemodule/components/RHLoadingIndicator.hpp"

#include "engine/display/Image.hpp"
#include "engine/tween/Tween.hpp"
#include "games/trellion/resources/AssetsManager.hpp"

namespace reelhaven {
namespace {

/// One frame's turn short of a circle, so that the cycles join without a halt.
constexpr double TURN = -6.17847;
constexpr engine::Seconds CYCLE{1};

}

RHLoadingIndicator::RHLoadingIndicator()
{
    const auto dots = add<engine::Image>(AssetsManager::getTexture("loading_dots"));
    dots->alignPivot();
    engine::Tween(*dots, CYCLE)
        .by(ROTATION, TURN)
        .ease(engine::ease::linear)
        .repeat(engine::Tween::FOREVER)
        .start(lifetime());
}

}
