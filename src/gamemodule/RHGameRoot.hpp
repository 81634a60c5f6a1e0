#pragma once

#include "GameClient.hpp"
#include "engine/display/Sprite.hpp"

namespace reelhaven {

class RHViewNavigator;

/// The top of the game's display, which holds the view navigator.
class RHGameRoot final : public engine::Sprite, public DisplayRoot {
public:
    RHGameRoot();

    static void loadGameInicializationAssets(std::function<void()> onComplete);
    static void loadLobbyAssets(std::function<void()> onComplete);

    void containerInit() override;

private:
    std::shared_ptr<RHViewNavigator> _navigator;
};

}
