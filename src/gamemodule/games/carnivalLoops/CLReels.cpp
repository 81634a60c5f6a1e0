/*
 * Dresses the shared marquee reels for the carnival and supplies their win line presenter, which
 * works on the reels' own strips, config and effect containers.
 */
#include "gamemodule/games/carnivalLoops/CLReels.hpp"

#include "gamemodule/data/RHFonts.hpp"
#include "gamemodule/games/carnivalLoops/CLWinlines.hpp"

namespace reelhaven {

CLReels::CLReels(const IGameConfig& config)
    : MarqueeReels(
          config, {.backTexture = "reels_back", .backAlpha = 0.3, .labelFont = RHFonts::AVENIR_NEXT_CONDENSED_REELS_CL})
{
}

std::shared_ptr<IWinlines> CLReels::createWinlines()
{
    return _winlinesContainer->add<CLWinlines>(strips(), _config, _winlineEffectsContainer, _bigWinContainer);
}

}
