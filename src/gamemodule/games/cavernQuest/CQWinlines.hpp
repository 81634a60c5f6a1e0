#pragma once

#include "games/slots/winlines/WinlinesComponent.hpp"

namespace reelhaven {

/// The presenter of Cavern Quest: its scatter symbols play where they stand.
class CQWinlines final : public WinlinesComponent {
public:
    using WinlinesComponent::WinlinesComponent;

    void playScatterSymbolAnimations(const PlayerGizmoLookup& ownGizmo) override;

private:
    void setUp() override;
};

}
