/*
 * Takes the game from its start through the loader, the lobby, the search for players and a start
 * with a broken asset file, making screenshots on the way. The first two tests wait for named
 * nodes and then advance by fixed spans, so those spans decide which phase of an animation a
 * picture catches.
 */
#include "games/slots/commands/TableCommands.hpp"
#include "games/trellion/popups/PopupManager.hpp"
#include "infrastructure/services/Services.hpp"
#include "tests/support/scenario/Scenario.hpp"

namespace reelhaven {
namespace {

using LobbyScreens = testing_support::Scenario;

TEST_F(LobbyScreens, FromTheLoaderToTheLobby)
{
    game.launch();
    game.waitUntilShown("loaderPicture");
    game.screenshot("start-loader");
    game.waitUntilShown("shimmer");
    game.advance(0.45s);
    game.screenshot("start-loading");
    game.waitUntilShown("lobby");
    PopupManager::getInstance().closeAllPopups();
    game.advance(0.23s);
    game.screenshot("start-iris");
    game.advance(2s);
    game.screenshot("lobby");

    // The distance is a share of the stage height, so it grows with the stage: at a height of 1000
    // the drag goes 300 to the left.
    game.drag("icon_bonus", {-engine::Stage::current().height() * 0.3, 0}, 1s);
    game.screenshot("lobby-turning");
    game.drag("carousel", {-400, 0}, 0.3s);
    game.advance(1.4s);
    game.tap("setting_button");
    game.advance(0.3s);
    game.screenshot("lobby-options");
}

TEST_F(LobbyScreens, TheSearchForPlayers)
{
    game.start();
    PopupManager::getInstance().closeAllPopups();
    // With this request left hanging no reply can end the search, so both pictures below still
    // show it; the PlayersCommand sent later brings the players.
    server.hang("table/locate");
    game.waitUntilTappable("icon_gummy");
    game.tap("icon_gummy");
    game.advance(2s);
    game.screenshot("loading-machine");
    game.advance(3s);
    game.screenshot("loading-searching");

    const auto seated = [](std::string id, std::string name) { return PlayerData{std::move(id), std::move(name)}; };
    Services::bus().dispatch(
        PlayersCommand{{seated("1", "Mira"), seated("2", "Maximiliane"), seated("3", "Kofi")}, true});
    game.advance(5.5s);
    game.screenshot("loading-found");
}

TEST_F(LobbyScreens, ADamagedInstallation)
{
    log.expectError("Cannot load atlas common");
    // The tag never closes, so the atlas can't be parsed. The damaged file must be in place before
    // the start, which loads it.
    runtime.package.setFile("assets/dataFormat/common.xml", "<TextureAtlas");
    game.start();
    EXPECT_TRUE(game.showsText("assets/dataFormat/common.xml"));
    game.screenshot("start-damaged");
}

}
}
