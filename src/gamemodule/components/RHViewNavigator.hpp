#pragma once

#include "games/trellion/general/ILoadingView.hpp"
#include "games/trellion/general/ViewNavigator.hpp"
#include "infrastructure/binding/ModelBindingManager.hpp"
#include "infrastructure/player/IPlayer.hpp"

namespace reelhaven {

struct AtlasGroupFailedMessage;

/// Holds the screen on show, the popups above it and the iris above both, and changes between the lobby and the
/// machines together with their atlases and music.
class RHViewNavigator final : public ViewNavigator {
public:
    void containerInit() override;

    void showGameView(SlotFamilyEnum family);

    /// From the request for a machine until the request for the lobby.
    bool isAtMachine() const { return _atMachine; }

private:
    void onBootstrapSuccess() override;
    void showLobbyView() override;

    void handleShellAssetsLoaded();
    void handleLobbyAssetsLoaded();
    void onLobbyTexturesLoaded();
    void onLobbyAsked();
    void showLobbyLoaderView();
    void onLeaveTable() { showLobbyLoaderView(); }
    void onAtlasGroupFailed(const AtlasGroupFailedMessage& failure);
    void onPlayer(const PlayerPtr& player);
    void setPlayerLevel(const PlayerLevelPtr& level);

    void animateChangeView(ViewClass next);
    void replaceView(ViewClass next, const engine::Deferred<>& readyToBegin);

    /// A machine's view resolves the deferred when the iris may open on it.
    static engine::NodePtr createGameView(SlotFamilyEnum family, const engine::Deferred<>& readyToBegin);

    engine::SpritePtr _viewLayer = add<Sprite>();
    engine::SpritePtr _popupLayer = add<Sprite>();
    engine::SpritePtr _transitionLayer = add<Sprite>();
    ModelBindingManager<IPlayer> _bindings{lifetime()};
    PlayerLevelPtr _playerLevel;
    bool _atMachine = false;

    /// A return to the lobby is loading the lobby's pictures and animations again, which a machine lets go of.
    bool _lobbyLoading = false;

    /// What the latest request for a screen still waits for: the lobby's assets, or the moment to build a machine.
    engine::ChildLifetime _request{lifetime()};
};

}
