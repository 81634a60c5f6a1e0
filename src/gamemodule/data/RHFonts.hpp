/*
 * Names the prefix, atlas and measures of the bitmap fonts as compile-time constants, so that text
 * code picks a font by the atlas group it is used with.
 */
#pragma once

#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "games/trellion/components/Font.hpp"

/// The game's bitmap fonts. Those of one prefix differ only in the atlas that measures their monospaced digits.
namespace reelhaven::RHFonts {

inline constexpr Font GF_BONUS_GAME{"gf_ballnumber_", RHGameAssets::BONUS_GF, -5, -5, 80};
inline constexpr Font COOPER{"Cooper_white-", RHGameAssets::REELS_GF, -5, -5, 65};
inline constexpr Font SOURCE_SANS{"SourceSans-", RHGameAssets::REELS_CQ, -5, 0, 50};
inline constexpr Font MYRIAD_HEBREW{"MyriadHebrew-", RHGameAssets::REELS_CQ, -4, 0, 40};
// The lobby's creation disposes the four REELS_ groups but not COMMON, so this variant does not
// depend on a machine's reel atlas. The six entries of this prefix repeat the same three numbers,
// and a change to one belongs in all.
inline constexpr Font AVENIR_NEXT_CONDENSED_COMMON{"AvenirNextCondensed-", RHGameAssets::COMMON, -4, 0, 61};
inline constexpr Font AVENIR_NEXT_CONDENSED_REELS_LD{"AvenirNextCondensed-", RHGameAssets::REELS_LD, -4, 0, 61};
inline constexpr Font AVENIR_NEXT_CONDENSED_BONUS_LD{"AvenirNextCondensed-", RHGameAssets::BONUS_LD, -4, 0, 61};
inline constexpr Font AVENIR_NEXT_CONDENSED_REELS_CL{"AvenirNextCondensed-", RHGameAssets::REELS_CL, -4, 0, 61};
inline constexpr Font AVENIR_NEXT_CONDENSED_REELS_GF{"AvenirNextCondensed-", RHGameAssets::REELS_GF, -4, 0, 61};
inline constexpr Font AVENIR_NEXT_CONDENSED_REELS_CQ{"AvenirNextCondensed-", RHGameAssets::REELS_CQ, -4, 0, 61};
inline constexpr Font CUSTOM_BONUS_GF{"Custom-", RHGameAssets::BONUS_GF, -4, 0, 167};

}
