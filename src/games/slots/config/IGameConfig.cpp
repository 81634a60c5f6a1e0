/*
 * Works out what a machine's view needs from its configuration: the win lines, the scale and
 * offsets of the reels on the current stage, and the symbol names of each strip. The constructor
 * settles the frame height from the aspect ratio, and reelsScaleFactor builds on it. Unknown
 * symbol codes and absent strips lead to empty names.
 */
#include "games/slots/config/IGameConfig.hpp"

#include "engine/core/Numbers.hpp"
#include "games/trellion/resources/GameArea.hpp"

#include <cmath>

namespace reelhaven {

namespace {

constexpr std::size_t LINES_FROM_LEFT = 10;

// One row number per reel. The place in the table makes the line's number: {0, 1, 2, 1, 0} stands
// at i = 3 and gets index 4.
constexpr std::array<PerReel<std::size_t>, WINLINE_COUNT> LAYOUTS{{
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
    {1, 2, 1, 2, 1}, {1, 0, 1, 0, 1}, {2, 1, 2, 1, 2}, {0, 1, 0, 1, 0}, {0, 0, 1, 2, 2},
    {2, 2, 1, 0, 0}, {1, 0, 1, 2, 1}, {1, 2, 1, 0, 1}, {0, 1, 1, 1, 2}, {2, 1, 1, 1, 0},
    {1, 0, 0, 1, 2}, {1, 2, 2, 1, 0}, {1, 1, 0, 1, 2}, {1, 1, 2, 1, 0}, {0, 0, 1, 2, 1},
}};

}

std::array<WinLineData, WINLINE_COUNT> makeWinlines(std::string_view textureFromLeft, std::string_view textureFromRight,
                                                    double thickness)
{
    std::array<WinLineData, WINLINE_COUNT> lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool fromLeft = i < LINES_FROM_LEFT;
        lines[i] = {.index = i + 1,
                    .texture = std::string(fromLeft ? textureFromLeft : textureFromRight),
                    .layout = LAYOUTS[i],
                    .startsOnLeft = fromLeft,
                    .thickness = thickness};
    }
    return lines;
}

IGameConfig::IGameConfig(SlotFamilyEnum machine)
    : family(machine)
    , reelsFrameHeight(GameArea::is4to3AspectRatio() ? 521 : 390)
{
}

double IGameConfig::reelsScaleFactor() const
{
    const double scale = GameArea::scaleX();
    const double heightFit =
        (GameArea::DESIGNED_GAME_HEIGHT - 2 * reelsVerticalOffset - reelsFrameVolume) / reelsFrameHeight;
    // The stage width is in pixels, so the division by scale makes this factor comparable with
    // heightFit, which starts from the designed height.
    const double widthFit =
        (GameArea::stageWidth() - reelsHorizontalOffset() - reelsFrameVolume) / reelsFrameWidth / scale;

    const bool tooWide = (reelsFrameWidth + reelsHorizontalOffset()) * scale * heightFit > GameArea::stageWidth();
    const bool widthFitIsLowEnough =
        (reelsFrameHeight + 2 * reelsVerticalOffset) * scale * widthFit < GameArea::stageHeight();
    // The height decides, unless the frame would then be wider than the stage and the factor from
    // the width keeps it below the stage's height.
    return tooWide && widthFitIsLowEnough ? widthFit : heightFit;
}

double IGameConfig::reelsOffsetFromLeft() const
{
    return std::trunc(25 * GameArea::scaleX());
}

double IGameConfig::reelsHorizontalOffset() const
{
    return std::trunc(230 * GameArea::scaleX());
}

engine::Color IGameConfig::getWinlineFxAnimColour(std::size_t lineIndex) const
{
    // Counts from 0, like the loop in makeWinlines. WinLineData::index is one higher and would
    // give the tenth line the colour of those from the right.
    return lineIndex < LINES_FROM_LEFT ? winlineFxColourFromLeft : winlineFxColourFromRight;
}

std::string IGameConfig::symbolName(std::int32_t code) const
{
    // A code outside the list of names, negative ones included, gives no index and so an empty
    // name.
    const auto index = engine::checkedIndex(code, symbolNames.size());
    return index ? symbolNames[*index] : "";
}

std::vector<std::string> IGameConfig::symbolTape(std::size_t reel) const
{
    if (reel >= reelStrips.size() || reelStrips[reel].empty()) {
        // A reel without a strip still gets a tape of one empty name, so the result has at least
        // one entry.
        return {""};
    }
    std::vector<std::string> tape;
    tape.reserve(reelStrips[reel].size());
    for (const std::int32_t code : reelStrips[reel]) {
        tape.push_back(symbolName(code));
    }
    return tape;
}

}
