/*
 * Dresses the shared framed reels with this game's textures, label font and frame pieces, and
 * gives them CQWinlines as the presenter of wins.
 */
#include "gamemodule/games/cavernQuest/CQReels.hpp"

#include "gamemodule/data/RHFonts.hpp"
#include "gamemodule/games/cavernQuest/CQWinlines.hpp"
#include "games/slots/Pieces.hpp"

namespace reelhaven {
namespace {

/// The frame's pieces are drawn for this window, whatever the stage.
constexpr engine::Point DRAWN_WINDOW{790, 390};

}

CQReels::CQReels(const IGameConfig& config)
    : FramedReels(config, {.backTexture = "background_gradient_cavy",
                           .labelFont = RHFonts::AVENIR_NEXT_CONDENSED_REELS_CQ,
                           .labelSize = 18})
{
}

void CQReels::createReelsFront()
{
    // Only the height is fitted: a frame height of 429 gives a scale of 429 / 390 = 1.1.
    addCentredPicture(*_reelsFrameContainer, "frame_masonry")->setScaleY(_config.reelsFrameHeight / DRAWN_WINDOW.y);
    FramedReels::createReelsFront();
}

void CQReels::createFrameArt(engine::Sprite& group)
{
    addPicture(group, "side_top");
    addPicture(group, "side_bot", {0, DRAWN_WINDOW.y});
    // Pivoted on its top right corner, the piece ends where the window begins and extends outward
    // from it.
    addPicture(group, "side_left")->alignPivot(engine::HAlign::Right, engine::VAlign::Top);
    addPicture(group, "side_right", {DRAWN_WINDOW.x, 0});
}

std::shared_ptr<IWinlines> CQReels::createWinlines()
{
    return _winlinesContainer->add<CQWinlines>(strips(), _config, _winlineEffectsContainer, _bigWinContainer);
}

}
