#pragma once

#include "gamemodule/components/LoadingView.hpp"

namespace reelhaven {

/// The game's logo and a shimmering line of text, shown while the game starts.
class LoadingViewForLobby final : public LoadingView {
public:
    void setViewClass(ViewClass) override { setVisible("logo", true); }

private:
    void setUp() override;
    void shimmer();
};

}
