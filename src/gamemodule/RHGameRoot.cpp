/*
 * Holds the view navigator and offers the loading steps for the shell and lobby atlases. The
 * loaders are static and have no root to depend on, so their work is bound to the container's
 * lifetime.
 */
#include "gamemodule/RHGameRoot.hpp"

#include "ResourceManagerForMobile.hpp"
#include "gamemodule/components/RHViewNavigator.hpp"
#include "gamemodule/gameAssets/RHAssetsManager.hpp"
#include "games/trellion/avatar/AvatarHandler.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {

RHGameRoot::RHGameRoot()
    : _navigator(add<RHViewNavigator>())
{
}

void RHGameRoot::loadGameInicializationAssets(std::function<void()> onComplete)
{
    // An asset manager that is already initialised keeps its resource manager, so this one is only
    // a fallback.
    if (!AssetsManager::isInitialized()) {
        AssetsManager::setResourceManaer(std::make_unique<ResourceManagerForMobile>());
    }
    RHAssetsManager::createShellAssets(Services::context().lifetime(), std::move(onComplete));
}

void RHGameRoot::loadLobbyAssets(std::function<void()> onComplete)
{
    RHAssetsManager::createLobbyAssets(Services::context().lifetime(), std::move(onComplete));
}

void RHGameRoot::containerInit()
{
    AvatarHandler::getInstance().setup();
    _navigator->containerInit();
    // Announced last, once the avatars and the navigator itself are set up.
    Services::context().announce(*_navigator);
}

}
