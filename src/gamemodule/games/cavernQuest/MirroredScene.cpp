/*
 * Builds a symmetrical backdrop by placing one picture twice, the second time flipped, and adds
 * outer copies when the pair is narrower than the screen.
 */
#include "gamemodule/games/cavernQuest/MirroredScene.hpp"

#include "games/slots/Pieces.hpp"
#include "games/trellion/resources/GameArea.hpp"

namespace reelhaven {
namespace {

constexpr double WIDE_SCALE = 1.15;

}

MirroredScene::MirroredScene(std::string_view leftHalf, engine::Color tint, double overlap)
{
    setScale(enlargement());
    const auto addHalf = [&](double x, double direction) {
        const engine::ImagePtr half = addPicture(*this, leftHalf, {x, 0});
        half->alignPivot(engine::HAlign::Right, engine::VAlign::Center);
        half->setScaleX(direction);
        half->setColor(tint);
        return half->width();
    };
    for (const double direction : {1.0, -1.0}) {
        const double width = addHalf(direction * overlap / 2, direction);

        // On a screen that is wider still, the scene is mirrored once more at its edge.
        if (2 * width * enlargement() < GameArea::visibleWidth()) {
            // With a width of 700 and no overlap, the left half covers -700 to 0, and this copy,
            // flipped about its pivot at -1400, covers -1400 to -700.
            addHalf(-direction * 2 * (width - overlap), -direction);
        }
    }
}

double MirroredScene::enlargement()
{
    return GameArea::isExtraWideScreen() ? WIDE_SCALE : 1;
}

}
