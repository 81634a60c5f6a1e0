/*
 * Builds the still scenery round the reels' window once, in the constructor, from stretched and
 * mirrored textures. Almost every place derives from _window, a rectangle centred on the origin,
 * so a frame of another size in the config carries the pieces along. They are added from back to
 * front: the counter, the bands of the frame, the awning, the dividers and last the plate with the
 * number of lines. Changing the order of those calls changes what covers what.
 */
#include "gamemodule/games/gummyFall/GFReelsBackground.hpp"

#include "gamemodule/data/RHFonts.hpp"
#include "games/slots/Pieces.hpp"
#include "games/slots/config/IGameConfig.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/resources/GameArea.hpp"

namespace reelhaven {

using engine::HAlign;
using engine::Rectangle;
using engine::VAlign;

namespace {

constexpr std::string_view BLUE = "reels-frame-blue";
constexpr std::string_view PINK = "reels-frame-pink";
// Thickness of the bars, and also the width of the strip that addCounter() cuts from the side
// picture.
constexpr double BAND = 10;

/// The lower part of the side scenery's picture, which is the front of the counter.
constexpr double COUNTER_HEIGHT = 170;

void addStretched(engine::Sprite& parent, engine::TexturePtr texture, const Rectangle& place)
{
    const auto image = parent.add<engine::Image>(std::move(texture));
    image->readjustSize(place.width, place.height);
    image->setPosition(place.x, place.y);
}

void addBand(engine::Sprite& parent, std::string_view texture, const Rectangle& place)
{
    addStretched(parent, AssetsManager::getTexture(texture), place);
}

/// The picture ends at the place, and its mirror image starts at the other.
void addMirroredPair(engine::Sprite& parent, std::string_view name, double left, double right, double bottom)
{
    // With the pivot on the right edge, a scale of 1 leaves the picture to the left of x, and -1
    // flips it about that edge so that it runs to the right of x.
    for (const auto& [x, scale] : {std::pair(left, 1), std::pair(right, -1)}) {
        const auto picture = addPicture(parent, name, {x, bottom});
        picture->alignPivot(HAlign::Right, VAlign::Bottom);
        picture->setScaleX(scale);
    }
}

}

GFReelsBackground::GFReelsBackground(const IGameConfig& config)
    : _window{-config.reelsFrameWidth / 2, -config.reelsFrameHeight / 2, config.reelsFrameWidth,
              config.reelsFrameHeight}
{
    setTouchable(false);
    addCounter(config);
    addBands();
    addAwning();
    addDividers();
    addLinesLabel();
}

void GFReelsBackground::addCounter(const IGameConfig& config)
{
    // The half width is first found in stage pixels and then divided by both scales to get this
    // sprite's units: a stage of 1000, an offset of 60 and a total scale of 0.8 give (500 + 60) /
    // 0.8 = 700. Without the texture only this strip is left out.
    if (const engine::TexturePtr side = AssetsManager::getTexture("background_left")) {
        // The window lies right of the stage's middle, so the counter reaches further than half the stage.
        const double reach = (GameArea::stageWidth() / 2 + config.reelsOffsetFromLeft()) /
                             (GameArea::scaleX() * config.reelsScaleFactor());
        addStretched(*this, side->subTexture({side->width - BAND, side->height - COUNTER_HEIGHT, BAND, COUNTER_HEIGHT}),
                     {-reach, _window.bottom(), 2 * reach, COUNTER_HEIGHT});
    }
    addMirroredPair(*this, "background_left", _window.x, _window.right(), _window.bottom() + COUNTER_HEIGHT);
}

void GFReelsBackground::addBands()
{
    // The pieces meet without gaps because they share edges: the blue bars fill the ring between
    // _window and outer, and the pink ones lie against outer. Both pink uprights end 20 below the
    // window, level with the lower edge of the pink bar there, though they start at different
    // heights.
    const Rectangle outer = _window.inflated(BAND);
    addBand(*this, BLUE, {outer.x, _window.y - 150, outer.width, 150});
    addBand(*this, BLUE, {outer.x, _window.y, BAND, _window.height});
    addBand(*this, BLUE, {_window.right(), _window.y, BAND, _window.height});
    addBand(*this, PINK, {outer.x - BAND, _window.y - 130, BAND, _window.height + 130 + 2 * BAND});
    addBand(*this, PINK, {outer.right(), _window.y - 80, BAND, _window.height + 80 + 2 * BAND});
    addBand(*this, BLUE, {outer.x, _window.bottom(), outer.width, BAND});
    addBand(*this, PINK, {outer.x, outer.bottom(), outer.width, BAND});
}

void GFReelsBackground::addAwning()
{
    // Passed as both left and right, so the two halves meet in one seam 25 units left of the
    // middle.
    constexpr double SEAM = -25;
    addMirroredPair(*this, "background_top", SEAM, SEAM, _window.y);
}

void GFReelsBackground::addDividers()
{
    // Each inset is how far a bar starts before its exact dividing line: 5 centres the 10 wide bar
    // on it, 10 puts it wholly before, and 2 mostly after. The list's length sets the number of
    // bars, so it must be one less than the number of columns.
    for (double column = 1; const double inset : {10, 5, 5, 2}) {
        addBand(*this, BLUE,
                {_window.x + column++ * _window.width / REEL_COUNT - inset, _window.y, BAND, _window.height});
    }
    for (double row = 1; const double inset : {10, 5}) {
        addBand(*this, BLUE, {_window.x, _window.y + row++ * _window.height / ROW_COUNT - inset, _window.width, BAND});
    }
}

void GFReelsBackground::addLinesLabel()
{
    const auto plate = addPicture(*this, "20lines", {0, _window.bottom() + BAND - 2});
    plate->alignPivot(HAlign::Center, VAlign::Top);

    // The text's box is as wide as the plate, and begins a little below the plate's top.
    constexpr double TEXT_HEIGHT = 25;
    constexpr double TEXT_DROP = 5;
    // Read after alignPivot(), which shifts the plate; the text's centre then lies 5 + 12.5 = 17.5
    // below the plate's top.
    const engine::Rectangle bounds = plate->bounds();
    addCentredText(*this, RHFonts::AVENIR_NEXT_CONDENSED_REELS_GF, 17,
                   {bounds.center().x, bounds.y + TEXT_DROP + TEXT_HEIGHT / 2}, {bounds.width, TEXT_HEIGHT})
        ->setText(Language::getInstance().getPhrase(Language::RH_GAME_X_LINES, {WINLINE_COUNT}));
}

}
