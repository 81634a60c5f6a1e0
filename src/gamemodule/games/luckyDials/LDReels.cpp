/*
 * Sets up the shared marquee reels with this game's back texture and label font, and supplies
 * LDWinlines to present the wins on them.
 */
#include "gamemodule/games/luckyDials/LDReels.hpp"

#include "gamemodule/data/RHFonts.hpp"
#include "gamemodule/games/luckyDials/LDWinlines.hpp"

namespace reelhaven {

LDReels::LDReels(const IGameConfig& config)
    : MarqueeReels(config, {.backTexture = "reels_back", .labelFont = RHFonts::AVENIR_NEXT_CONDENSED_REELS_LD})
{
}

std::shared_ptr<IWinlines> LDReels::createWinlines()
{
    return _winlinesContainer->add<LDWinlines>(strips(), _config, _winlineEffectsContainer, _bigWinContainer);
}

}
