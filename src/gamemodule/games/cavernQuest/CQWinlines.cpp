/*
 * Names the one symbol that counts as a scatter and plays each visible one's win animation in
 * place, without using the player's gizmo.
 */
#include "gamemodule/games/cavernQuest/CQWinlines.hpp"

#include "games/slots/reels/ReelStrip.hpp"

namespace reelhaven {

void CQWinlines::setUp()
{
    WinlinesComponent::setUp();
    _scatterSymbols = {"quest"};
}

void CQWinlines::playScatterSymbolAnimations(const PlayerGizmoLookup&)
{
    for (const StripPlace& place : visibleScatterSymbols()) {
        place.strip.symbolsOnStage()[place.index]->playWinAnimation({});
    }
}

}
