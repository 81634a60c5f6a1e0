/*
 * Picks the badge a seat's tile wears from its place in the race and its part in the wheel round.
 * The type names it produces are looked up by LDScatterCounter, so both sides must spell them
 * alike.
 */
#include "gamemodule/games/luckyDials/LDGizmo.hpp"

#include "gamemodule/data/RHFonts.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "gamemodule/games/luckyDials/LDScatterCounter.hpp"

namespace reelhaven {

namespace {

constexpr GizmoSkin SKIN{
    .playerNameFont = RHFonts::AVENIR_NEXT_CONDENSED_REELS_LD,
    .starPlayerBanner = RHGameAssets::GIZMO_BANNER_STAR_PLAYER,
    .seatedBanner = RHGameAssets::GIZMO_BANNER_SEATED,
};

}

LDGizmo::LDGizmo()
    : RHGizmo(SKIN, engine::make<LDScatterCounter>())
{
}

void LDGizmo::setBonusGameType(std::string_view wheelType, int qualifierCount)
{
    setBonusWheel({.type = std::string(wheelType), .qualifierCount = qualifierCount});
    scatterCounter().setBackgroundType(wheelType);
    updateScatterCounter();
}

void LDGizmo::setBonusWheelSeat(BonusSeat role)
{
    RHGizmo::setBonusWheelSeat(role);
    if (isStarPlayerInBonusRound()) {
        scatterCounter().update();
    }
}

std::string LDGizmo::counterTypeForRole() const
{
    const std::string type = RHGizmo::counterTypeForRole();
    return isStarPlayerInBonusRound() ? type + "_" + bonusWheel().type : type;
}

std::string LDGizmo::counterType() const
{
    // Ranks count from 0: with a qualifierCount of 3, ranks 0 to 2 wear the wheel's badge and rank
    // 3 gets the default one.
    if (rank() == NO_RANK || rank() >= bonusWheel().qualifierCount) {
        return std::string(ScatterCounter::TYPE_DEFULT);
    }
    return isStarPlayerInBonusRound() ? counterTypeForRole() : bonusWheel().type;
}

}
