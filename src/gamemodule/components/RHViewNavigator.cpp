#include "gamemodule/components/RHViewNavigator.hpp"

#include "engine/core/Loop.hpp"
#include "gamemodule/components/DamagedInstallationNotice.hpp"
#include "gamemodule/components/LoadingViewForGame.hpp"
#include "gamemodule/components/LoadingViewForLobby.hpp"
#include "gamemodule/components/LobbyView.hpp"
#include "gamemodule/components/RHPopupManager.hpp"
#include "gamemodule/gameAssets/RHAssetsManager.hpp"
#include "gamemodule/gameAssets/RHGameAssets.hpp"
#include "gamemodule/services/RHSoundManager.hpp"
#include "games/trellion/components/CameraAperture.hpp"
#include "games/trellion/localisation/Language.hpp"
#include "games/trellion/resources/AssetMessages.hpp"
#include "games/trellion/resources/GameArea.hpp"
#include "games/trellion/spriter/AnimationManager.hpp"
#include "infrastructure/messages/GameMessage.hpp"
#include "infrastructure/messages/LobbyLoaderMessage.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/messages/StartUpMessages.hpp"
#include "infrastructure/model/GlobalVars.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/tracking/OrvaneTrackingService.hpp"
#include "infrastructure/tracking/RHOrvaneTrackerEvents.hpp"

namespace reelhaven {
namespace {

using namespace RHGameAssets;

/// The loading screen stays at least this long.
constexpr engine::Seconds LOBBY_DELAY{3};

constexpr double MUSIC_VOLUME = 0.25;
constexpr int MUSIC_LOOPS = 99;
constexpr double NEW_PLAYER_XP_LIMIT = 10;

void lobbyCreated()
{
    // Each machine's group holds its reels' atlas.
    for (const std::string_view atlas : {REELS_LD, REELS_CL, REELS_GF, REELS_CQ}) {
        AssetsManager::disposeAssetManager(atlas);
    }
    RHSoundManager::getInstance().playAmbient(RHSoundManager::LOBBY_MUSIC, MUSIC_VOLUME, MUSIC_LOOPS);
}

void removeLobbyView()
{
    AssetsManager::disposeAssetManager(LOBBY);
    RHSoundManager::getInstance().stopSound(RHSoundManager::LOBBY_MUSIC);
    RHSoundManager::getInstance().noAmbientSound();
}

}

void RHViewNavigator::containerInit()
{
    ViewNavigator::containerInit();
    engine::MessageBus& bus = Services::bus();
    bus.on<ShellAssetsLoadedMessage>(lifetime(), [this] { handleShellAssetsLoaded(); });
    bus.on<LobbyAssetsLoadedMessage>(lifetime(), [this] { handleLobbyAssetsLoaded(); });
    bus.on<LobbyLoaderMessage>(lifetime(), [this] { onLobbyAsked(); });
    bus.on<GoBackToLobbyMessage>(lifetime(), [this] { onLeaveTable(); });
    bus.on(this, &RHViewNavigator::onAtlasGroupFailed);
    Services::context().published<PlayerPtr>().bind(lifetime(), [this](const PlayerPtr& player) { onPlayer(player); });
}

void RHViewNavigator::handleShellAssetsLoaded()
{
    _viewLayer->addChild(CameraAperture::loadingView<LoadingViewForLobby>(LOBBY_VIEW));
}

void RHViewNavigator::handleLobbyAssetsLoaded()
{
    RHPopupManager::setup();
    _popupLayer->addChild(engine::share(PopupManager::getInstance()));
    onLobbyTexturesLoaded();
}

void RHViewNavigator::onLobbyTexturesLoaded()
{
    GameArea::setPlatform(std::string(nameOf(Services::globalVars().platform())));
    RHSoundManager::getInstance().init(Services::soundSettings());

    _cameraAperture = _transitionLayer->add<CameraAperture>(CameraAperture::loadingView<LoadingViewForLobby>);
    if (onTheWeb()) {
        _cameraAperture->setClosed();
    }
    engine::after(lifetime(), LOBBY_DELAY, [this] { _lobbyTexturesLoaded.resolve(); });
}

void RHViewNavigator::onBootstrapSuccess()
{
    ViewNavigator::onBootstrapSuccess();
    Services::dispatcher().dispatch(GameMessage(GameMessage::SET_GAME_INVISIBLE));
}

void RHViewNavigator::showGameView(SlotFamilyEnum family)
{
    OrvaneTrackingService::getInstance().trackEvent(RHOrvaneTrackerEvents::ENTER_GAME_LOADER, {nameOf(family)});
    if (_cameraAperture) {
        _request.cancelAll();
        _lobbyLoading = false;
        _atMachine = true;
        _cameraAperture->setLoadingViewDefinition(CameraAperture::loadingView<LoadingViewForGame>);
        animateChangeView(family);
    }
}

void RHViewNavigator::showLobbyView()
{
    // The start's own lobby comes late after the display has started over, and must not replace a machine that the
    // player has chosen from a lobby that was on show before it, nor come before a return from that machine has loaded
    // what the lobby is drawn with: the return shows the lobby then.
    if (!_atMachine && !_lobbyLoading) {
        animateChangeView(LOBBY_VIEW);
    }
}

void RHViewNavigator::onLobbyAsked()
{
    // Whoever sends the player from a machine to the lobby takes them away from its table too, and a search for one
    // or a start at one that is still under way must not seat them there afterwards.
    if (_atMachine) {
        Services::dispatcher().dispatch(GoBackToLobbyMessage{});
    } else {
        showLobbyLoaderView();
    }
}

void RHViewNavigator::showLobbyLoaderView()
{
    // Before there is an iris the lobby's assets are on their way anyway, and loading them again would call that off.
    if (_cameraAperture) {
        _request.cancelAll();
        _atMachine = false;
        // The screen on show stays until the iris has closed over it, and meanwhile it may still make players of its
        // own animations, for a late result or a popup that the player asked for.
        for (const engine::NodePtr& view : _viewLayer->children()) {
            AnimationManager::keepLoadedFilesWhile(view->lifetime());
        }
        _lobbyLoading = true;
        RHAssetsManager::createLobbyAssets(_request, [this] {
            _lobbyLoading = false;
            showLobbyView();
        });
    }
}

void RHViewNavigator::onAtlasGroupFailed(const AtlasGroupFailedMessage& failure)
{
    if (failure.atlasName != COMMON && failure.atlasName != LOBBY) {
        Services::dispatcher().dispatch(
            ClientInformationMessage{DamagedInstallationNotice::TITLE, DamagedInstallationNotice::ADVICE});
        Services::dispatcher().dispatch(GoBackToLobbyMessage{});
    }
}

void RHViewNavigator::animateChangeView(ViewClass next)
{
    const engine::Deferred<> readyToBegin;
    const auto replace = [=, this] { replaceView(next, readyToBegin); };
    if (next == LOBBY_VIEW) {
        _cameraAperture->animate(replace, std::nullopt, nullptr, next);
    } else {
        // A machine that was built during a return would release the atlas that the lobby has just loaded.
        _cameraAperture->animate(engine::owned<>(_request, replace), readyToBegin.promise(), nullptr, next);
    }
}

void RHViewNavigator::replaceView(ViewClass next, const engine::Deferred<>& readyToBegin)
{
    const engine::NodePtr view = next ? createGameView(*next, readyToBegin) : engine::make<LobbyView>();
    _viewLayer->disposeChildren();
    _viewLayer->addChild(view);
    next == LOBBY_VIEW ? lobbyCreated() : removeLobbyView();
}

void RHViewNavigator::onPlayer(const PlayerPtr& player)
{
    _bindings.setModel(player);
    _bindings.bind([this](const PlayerLevelPtr& level) { setPlayerLevel(level); },
                   [](const IPlayer& model) -> auto& { return model.properties().level; });
}

void RHViewNavigator::setPlayerLevel(const PlayerLevelPtr& level)
{
    _playerLevel = level;
    if (onTheWeb() && level && level->currentLevel == 1 && level->currentXp < NEW_PLAYER_XP_LIMIT) {
        Services::globalVars().setIsNewPlayer(true);
    }
}

}
