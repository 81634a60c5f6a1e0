/*
 * Fills in the symbols, animations, win lines and symbol height on top of the shared settings.
 */
#include "gamemodule/games/cavernQuest/CQGameConfig.hpp"

#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "games/trellion/resources/GameArea.hpp"

namespace reelhaven {

CQGameConfig::CQGameConfig()
    : IGameConfig(SlotFamilyEnum::CAVERN_QUEST)
{
    // The order counts: taking out "hat" at position 9 would move "gemstone" from 11 to 10.
    symbolNames = {"quest",   "wild", "mask_silver", "mask_gold", "ring",     "chalis", "coin",
                   "compass", "map",  "hat",         "",          "gemstone", ""};
    animationPrefix = "cavern_quest/";
    winlines = makeWinlines("twizz_cavy_01", "twizz_cavy_02", 25);
    winlineFxAnimationName = RHGameAssets::CQ_SYMBOL_WINLINE_FX;
    // Fixed when the config is built: 150 on a 4:3 screen, 110 on any other shape.
    reelSymbolHeight = GameArea::is4to3AspectRatio() ? 150 : 110;
}

}
