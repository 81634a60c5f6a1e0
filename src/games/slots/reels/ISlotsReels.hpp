#pragma once

#include "games/slots/commands/TableCommands.hpp"
#include "games/slots/winlines/IWinlines.hpp"

namespace reelhaven {

struct BonusSymbolData;

/// The player has tapped the reels.
struct ReelsMessage {
    static constexpr std::string_view REELS_PRESSED = "reels_pressed";

    std::string_view action;

    std::string_view selector() const { return action; }
};

/// A machine's five reels, as the spin controller and the game view drive them.
class ISlotsReels {
public:
    virtual ~ISlotsReels() = default;

    /// Builds what is seen. The configuration has its strips by then.
    virtual void onTableProperties(const ITableProperties& properties) = 0;
    /// Newer properties of the same table, which replace what the reels took from the older ones.
    virtual void followTableProperties(const ITableProperties& properties) = 0;

    /// The configuration's strips have changed.
    virtual void recreateReelSymbols() = 0;
    virtual void bonusSymbolsCollected(const std::vector<BonusSymbolData>& symbols) = 0;

    /// A suffix such as "_FourWay" for the scatter symbols that come onto the reels from now on, or "" for none.
    virtual void setScatterSymbolType(std::string_view type) = 0;
    virtual void setPlayerGizmo(PlayerGizmoLookup lookup) = 0;

    virtual void startSpin() = 0;
    virtual void stopReelsSpin(std::function<void()> onAllStopped) = 0;
    virtual void spinResultReceived(const StopPositions& positions) = 0;
    virtual void winlinesResultReceived(const WinningLines& lines, bool bigWin) = 0;

    virtual void addFrameDecoration(std::string_view animationName) = 0;
    virtual void poorNetworkConnection(bool visible) = 0;
    virtual void removeFrameDecoration() = 0;
    virtual bool isSpinInProgress() const = 0;

    virtual void onHide() = 0;
    virtual void onShow() = 0;
};

}
