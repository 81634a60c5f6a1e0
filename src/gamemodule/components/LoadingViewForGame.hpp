#pragma once

#include "gamemodule/components/LoadingView.hpp"

namespace reelhaven {

class GizmoInLoader;
struct PlayersCommand;

/// Shown while the player is seated: the machine's logo, and a row of tiles that search for the other players.
class LoadingViewForGame final : public LoadingView {
public:
    void setViewClass(ViewClass next) override;

private:
    void setUp() override;
    void createMultiplierComponent();
    void raiseStrip(Node& strip);
    void onPlayers(const PlayersCommand& command);

    std::vector<std::shared_ptr<GizmoInLoader>> _opponents;
    engine::Handle _awaitingPlayers;
};

}
