/*
 * Fills the shared config with the symbol names, listed by code, and with the measures of the reel
 * window, which is taller on 4:3 screens.
 */
#include "gamemodule/games/gummyFall/GFGameConfig.hpp"

#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "games/trellion/resources/GameArea.hpp"

namespace reelhaven {

GFGameConfig::GFGameConfig()
    : IGameConfig(SlotFamilyEnum::GUMMY_FALL)
{
    using namespace RHGameAssets;
    constexpr std::size_t CODE_COUNT = 19;
    for (const std::string_view name :
         {GF_CAPSULE, GF_WILD_GUMMY, GF_SYMBOL_COLA, GF_GUMMY, GF_GUMMY_HEART, GF_BEAN_CYAN, GF_BEAN_GREEN,
          GF_BEAN_PINK, GF_BEAN_PURPLE, GF_BEAN_YELLOW, GF_GUMMY_LOLLI, GF_GUMMY_LOLLI}) {
        symbolNames.emplace_back(name);
    }
    // The list names codes 0 to 11, and codes 12 to 18 all fall back to the capsule.
    symbolNames.resize(CODE_COUNT, std::string(GF_CAPSULE));

    const bool tall = GameArea::is4to3AspectRatio();
    reelsFrameWidth = 750;
    reelsFrameHeight = tall ? 521 : 385;
    reelSymbolWidth = 145;
    reelSymbolHeight = tall ? 163 : 120;
    symbolVerticalGap = 10;

    // Phase one takes over phase two's time, so both run equally long.
    winlineAnimationTimePhaseOne = winlineAnimationTimePhaseTwo;
    winAnimationIndex = 0;
    winlineFxAnimationName = GF_SYMBOL_FX;
    winlineFxColourFromLeft = 0x0083BF;
    winlineFxColourFromRight = 0xFF005F;
    winlineOffset = 15;
}

}
