/*
 * Starts the game, clears the lobby out of view and loads table pictures, so that tests can put
 * single parts on an empty layer.
 */
#include "tests/support/scenario/PartsScenario.hpp"

#include "engine/display/Image.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "games/trellion/resources/AssetsManager.hpp"
#include "games/trellion/spriter/AnimationManager.hpp"

namespace testing_support {

void PartsScenario::SetUp()
{
    game.start();
    game.waitUntilShown("lobby");
    game.advance(2s);
    reelhaven::PopupManager::getInstance().closeAllPopups();
    engine::Node& lobby = game.node("lobby");
    lobby.setVisible(false);
    // Added beside the lobby and not in it, as the children of a hidden node would be hidden too.
    layer = lobby.parent()->add<engine::Sprite>();

    // Counts both loads and is set before either is asked for, so the wait ends only after both
    // callbacks have run.
    int loading = 2;
    reelhaven::AssetsManager::loadTextureAtlases({"background_LD", "reels_LD"}, owner, [&] { --loading; });
    reelhaven::AnimationManager::loadAnimations({"gizmo", "gizmo_starplayer", "gizmo_fx", "gizmo_findplayer",
                                                 "starplayer", "seated2", "smallstar", "seated", "timer", "numbers",
                                                 "message_symbol_bg_fx"},
                                                owner, [&] { --loading; });
    game.advanceUntil([&] { return loading == 0; });
    game.advance(1s);
}

std::string PartsScenario::pictureOf(std::string_view path) const
{
    const engine::TexturePtr& texture = game.node<engine::Image>(path).texture();
    // An image without a texture gives an empty name.
    return texture ? texture->name : "";
}

}
