#include "gamemodule/gameAssets/RHAssetsManager.hpp"

#include "gamemodule/gameAssets/RHAnimationManager.hpp"
#include "gamemodule/gameAssets/RHAssetsEnum.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {
namespace {

using namespace RHAssetsEnum;
using engine::Lifetime;
using Completion = std::function<void()>;

/// How many screens have been asked to load.
struct ScreenLoads {
    unsigned asked = 0;
};

/// The animation files of one screen are held at a time. A screen that another has been asked for in place of while
/// its atlases came, such as a machine that the player is sent back to the lobby from, loads none of its own: they
/// would take the place of the files of the screen that is on its way.
void loadScreen(const std::vector<std::string_view>& atlases, void (*loadAnimations)(Lifetime&, Completion),
                Lifetime& owner, Completion onComplete)
{
    const unsigned screen = ++Services::context().instance<ScreenLoads>().asked;
    AssetsManager::loadTextureAtlases(atlases, owner,
                                      [screen, loadAnimations, &owner, onComplete = std::move(onComplete)] {
                                          if (screen == Services::context().instance<ScreenLoads>().asked) {
                                              loadAnimations(owner, onComplete);
                                          }
                                      });
}

}

void RHAssetsManager::configure(std::string contentUrl, std::string gameType, std::string platform)
{
    setPathSettings({std::move(contentUrl), std::move(gameType), std::move(platform)});
}

void RHAssetsManager::createShellAssets(Lifetime& owner, Completion onComplete,
                                        const std::function<void(double)>& onProgress)
{
    const auto onGroupLoaded = [awaited = std::make_shared<int>(2), onComplete = std::move(onComplete)] {
        if (--*awaited == 0 && onComplete) {
            onComplete();
        }
    };
    loadTextureAtlases({COMMON}, owner, onGroupLoaded, onProgress);
    loadTextureAtlases({LOBBY}, owner, onGroupLoaded, onProgress);
}

void RHAssetsManager::createLobbyAssets(Lifetime& owner, Completion onComplete)
{
    loadScreen({LOBBY}, RHAnimationManager::createLobbyAnimations, owner, std::move(onComplete));
}

void RHAssetsManager::createLuckyDialsGameAssets(Lifetime& owner, Completion onComplete)
{
    loadScreen({BACKGROUND_LD, REELS_LD, BONUS_LD}, RHAnimationManager::createLuckyDialsAnimations, owner,
               std::move(onComplete));
}

void RHAssetsManager::createCarnivalLoopsGameAssets(Lifetime& owner, Completion onComplete)
{
    loadScreen({BACKGROUND_CL, REELS_CL, BONUS_LD}, RHAnimationManager::createCarnivalLoopsAnimations, owner,
               std::move(onComplete));
}

void RHAssetsManager::createGummyFallGameAssets(Lifetime& owner, Completion onComplete)
{
    loadScreen({REELS_GF, BONUS_GF}, RHAnimationManager::createGummyFallAnimations, owner, std::move(onComplete));
}

void RHAssetsManager::createCavernQuestGameAssets(Lifetime& owner, Completion onComplete)
{
    loadScreen({REELS_CQ, BONUS_CQ}, RHAnimationManager::createCavernQuestAnimations, owner, std::move(onComplete));
}

}
