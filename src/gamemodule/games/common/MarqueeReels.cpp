#include "gamemodule/games/common/MarqueeReels.hpp"

#include "games/trellion/resources/AssetsManager.hpp"

#include <cmath>
#include <numbers>

namespace reelhaven {

using engine::Point;

namespace {

/// The size that the frame's pieces are drawn for, on a wide screen. They may be drawn larger, to stay sharp.
constexpr engine::Rectangle FRAME_ART{-10, 0, 810, 405};
constexpr double SIDE_THICKNESS = 30;
constexpr double DIVIDER_WIDTH = 8;

/// From the frame's outer edge to the middle of its band, and along the band to the first bulb.
constexpr double BAND_MIDDLE = 10.5;
constexpr double CORNER_GAP = 17;
constexpr double BULB_PITCH = 28;
constexpr double BULB_SIZE = 26;

/// A wave of light is this many bulbs long, and passes this many in a second.
constexpr double WAVE_LENGTH = 4;
constexpr double RESTING_PACE = 2.5;
constexpr double SPINNING_PACE = 10;

void addPiece(engine::Sprite& group, std::string_view texture, const engine::Rectangle& place)
{
    const auto piece = group.add<engine::Image>(AssetsManager::getTexture(texture));
    piece->readjustSize(place.width, place.height);
    piece->setPosition(place.x, place.y);
}

}

void MarqueeReels::createFrameArt(engine::Sprite& group)
{
    const double sideHeight = FRAME_ART.height - 2 * SIDE_THICKNESS;
    for (std::size_t i = 1; i < REEL_COUNT; ++i) {
        const double x = _config.reelsFrameWidth * static_cast<double>(i) / REEL_COUNT;
        addPiece(group, "reels_divider",
                 {x - DIVIDER_WIDTH / 2, BAND_MIDDLE, DIVIDER_WIDTH, FRAME_ART.height - 2 * BAND_MIDDLE});
    }
    addPiece(group, "side_top", {FRAME_ART.x, 0, FRAME_ART.width, SIDE_THICKNESS});
    addPiece(group, "side_bot", {FRAME_ART.x, FRAME_ART.bottom() - SIDE_THICKNESS, FRAME_ART.width, SIDE_THICKNESS});
    addPiece(group, "side_left", {FRAME_ART.x, SIDE_THICKNESS, SIDE_THICKNESS, sideHeight});
    addPiece(group, "side_right", {FRAME_ART.right() - SIDE_THICKNESS, SIDE_THICKNESS, SIDE_THICKNESS, sideHeight});
}

void MarqueeReels::createReelsFront()
{
    FramedReels::createReelsFront();

    // The bulbs are kept out of the frame's group, whose stretch would make them oval.
    const auto layer = engine::make<Sprite>();
    _reelsFrameContainer->addChildAt(layer, 1);

    const engine::Rectangle frame = frameBounds();
    const double x = frame.right() - BAND_MIDDLE;
    const double y = frame.bottom() - BAND_MIDDLE * frame.height / FRAME_ART.height;
    addBulbs(*layer, {-x + CORNER_GAP, -y}, {x - CORNER_GAP, -y});
    addBulbs(*layer, {x, -y + CORNER_GAP}, {x, y - CORNER_GAP});
    addBulbs(*layer, {x - CORNER_GAP, y}, {-x + CORNER_GAP, y});
    addBulbs(*layer, {-x, y - CORNER_GAP}, {-x, -y + CORNER_GAP});
    addEventListener(engine::ENTER_FRAME, this, &MarqueeReels::chaseBulbs);
}

void MarqueeReels::addBulbs(engine::Sprite& layer, Point from, Point to)
{
    const engine::TexturePtr texture = AssetsManager::getTexture("marquee_bulb");

    // An odd number of gaps on every side lets the wave meet itself after one round.
    const int gaps = 2 * static_cast<int>((to - from).length() / BULB_PITCH / 2) + 1;
    for (int i = 0; i <= gaps; ++i) {
        const auto bulb = layer.add<engine::Image>(texture);
        bulb->readjustSize(BULB_SIZE, BULB_SIZE);
        bulb->alignPivot();
        bulb->setPosition(from + (to - from) * (static_cast<double>(i) / gaps));
        _bulbs.push_back(bulb);
    }
}

void MarqueeReels::chaseBulbs(engine::Seconds passed)
{
    _chase = std::fmod(_chase + passed.count() * (isSpinInProgress() ? SPINNING_PACE : RESTING_PACE), WAVE_LENGTH);
    for (std::size_t i = 0; i < _bulbs.size(); ++i) {
        const double wave = std::cos(2 * std::numbers::pi * (static_cast<double>(i) - _chase) / WAVE_LENGTH);
        _bulbs[i]->setAlpha(0.95 + 0.25 * wave);
        _bulbs[i]->setScale(0.85 + 0.2 * wave);
    }
}

}
