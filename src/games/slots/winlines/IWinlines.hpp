#pragma once

#include "games/slots/data/WinningLineData.hpp"
#include "games/slots/reels/ISlotsSymbol.hpp"

#include <functional>

namespace engine {
class Node;
}

namespace reelhaven {

/// None is not the empty list: it means that the spin was not settled with any lines at all.
using WinningLines = std::optional<std::vector<WinningLineData>>;

/// Finds the own player's gizmo as it is shown now, or null.
using PlayerGizmoLookup = std::function<const engine::Node*()>;

/// How a reel set drives the presenter of its winning lines.
class IWinlines {
public:
    virtual ~IWinlines() = default;

    virtual void showWinline(std::size_t lineIndex, std::size_t numSymbols, engine::Seconds delay,
                             const SymbolMatrix& symbols) = 0;
    virtual void reelSpinStopped(engine::Seconds minSpinDuration, const WinningLines& lines,
                                 const SymbolMatrix& symbols, bool showBigWin) = 0;
    virtual void playScatterSymbolAnimations(const PlayerGizmoLookup& getPlayerGizmo) = 0;
};

}
