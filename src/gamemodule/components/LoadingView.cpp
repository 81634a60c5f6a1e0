#include "gamemodule/components/LoadingView.hpp"

#include "games/trellion/resources/GameArea.hpp"

#include <algorithm>

namespace reelhaven {

void LoadingView::setUp()
{
    SpriteWithDescriptor::setUp();
    setScale(GameArea::scaleX(), GameArea::scaleY());
    setX((GameArea::stageWidth() - CANVAS_WIDTH * GameArea::scaleX()) / 2);

    // The widest phones show more than the canvas, and the rounded scale may leave a few rows at the bottom.
    const double width = std::max(CANVAS_WIDTH, GameArea::visibleWidth());
    const double height = std::max(GameArea::DESIGNED_GAME_HEIGHT, GameArea::stageHeight() / GameArea::scaleY());
    const DescriptorLayer background[]{{.layerName = "bg",
                                        .type = TYPE_IMAGE,
                                        .assetName = "bg_gradient",
                                        .x = CENTRE - width / 2,
                                        .width = width,
                                        .height = height}};
    buildWithDescriptor(background);
}

}
