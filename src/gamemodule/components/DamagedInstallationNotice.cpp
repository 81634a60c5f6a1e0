/*
 * Fills the stage with black and centres three lines of text on it: a title, some advice and the
 * caller's detail.
 */
#include "gamemodule/components/DamagedInstallationNotice.hpp"

#include "engine/display/Quad.hpp"
#include "engine/display/SystemText.hpp"
#include "gamemodule/data/RHColours.hpp"
#include "games/trellion/resources/GameArea.hpp"

namespace reelhaven {

DamagedInstallationNotice::DamagedInstallationNotice(const std::string& detail)
{
    constexpr double LINE_WIDTH = 900;
    constexpr double LINE_HEIGHT = 90;

    setName("damagedInstallation");
    add<engine::Quad>(GameArea::stageWidth(), GameArea::stageHeight(), RHColours::BLACK);
    const auto lines = add<Sprite>();
    const auto addLine = [&](const std::string& text, double size, engine::Color color) {
        // The line's place follows from how many are there already, so the three calls give 0, 90
        // and 180.
        const double y = static_cast<double>(lines->numChildren()) * LINE_HEIGHT;
        const engine::TextFormat format{.size = size, .color = color, .autoScale = true};
        lines->add<engine::SystemText>(LINE_WIDTH, LINE_HEIGHT, text, format)->setY(y);
    };
    addLine(TITLE, 56, RHColours::YELLOW);
    addLine(ADVICE, 28, RHColours::WHITE);
    addLine(detail, 20, RHColours::GREY);

    // The pivot is aligned only after the lines are added, because it depends on the size they
    // give the sprite.
    lines->alignPivot();
    lines->setPosition(GameArea::stageWidth() / 2, GameArea::stageHeight() / 2);
    lines->setScale(GameArea::scaleX());
}

}
