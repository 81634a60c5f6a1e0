#pragma once

#include "games/slots/winlines/WinlinesComponent.hpp"

namespace reelhaven {

class Animation;

/// A presenter whose scatter symbols fly from the reels into the player's own gizmo, above the whole game screen.
class ScatterFlightWinlines : public WinlinesComponent {
public:
    using WinlinesComponent::WinlinesComponent;

    /// Without an own gizmo nothing flies.
    void playScatterSymbolAnimations(const PlayerGizmoLookup& getPlayerGizmo) override;

protected:
    /// Lets a machine choose the point of the animation that follows the flight's path.
    virtual void anchorScatterSymbol(Animation&) const {}

    void onDispose() override;

private:
    void animateScatterSymbols(Animation& symbol);
    void moveTowardsGizmo(Animation& symbol, double share) const;

    PlayerGizmoLookup _getPlayerGizmoFunction;

    /// They are children of the popups' layer, and so do not go with this node by themselves.
    std::vector<std::weak_ptr<Animation>> _flyingSymbols;
};

}
