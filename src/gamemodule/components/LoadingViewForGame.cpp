/*
 * Runs the loading screen for a machine as a timed sequence. Setup makes all the logos hidden,
 * then the slogan and the row of tiles, and schedules the row's rise and each tile's search;
 * choosing a view class shows the matching logo. The first players command from the bus then names
 * the opponents and schedules the end of the searches. Timers and tweens hang on the view's
 * lifetime, and the tiles and the search table are matched by index.
 */
#include "gamemodule/components/LoadingViewForGame.hpp"

#include "engine/core/Loop.hpp"
#include "engine/tween/Timeline.hpp"
#include "gamemodule/data/Machines.hpp"
#include "gamemodule/data/RHFonts.hpp"
#include "games/slots/commands/TableCommands.hpp"
#include "games/slots/leaderboard/GizmoInLoader.hpp"
#include "games/trellion/components/TextFieldOrvane.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"

namespace reelhaven {
namespace {

using engine::Seconds;
using engine::Tween;

/// How one opponent's tile searches. It starts and stops that much later than the row does.
struct Search {
    Seconds delay;
    double speed;
};

// One tile is made for each entry, so the length of this table also sets the number of opponents.
constexpr Search SEARCHES[]{{0.1s, 0.8}, {0.25s, 1.2}, {0.5s, 1.4}, {0.75s, 1.0}, {1s, 1.3}};
constexpr Seconds RISE_AT = 2.5s;
constexpr Seconds SEARCH_AT = 3.5s;
constexpr Seconds STOP_DELAY = 3.5s;

constexpr double LOGO_Y = 270;
constexpr double LOGO_SCALE = 1.3;
constexpr double STRIP_Y = 610;
constexpr double STRIP_DROP = 250;
constexpr double STRIP_LAST_STRETCH = 15;

/// The middles of the tiles, counted from that of the row.
constexpr double OWN_TILE_X = -415;
constexpr double FIRST_OPPONENT_X = -185;
// Five tiles stand at -185, -35, 115, 265 and 415, so the last one mirrors the player's own at
// -415 and the row is balanced about its middle.
constexpr double TILE_DISTANCE = 150;

// clang-format off
constexpr DescriptorLayer SLOGAN[]{
    {.layerName = "slogan", .type = TYPE_IMAGE, .assetName = "multiplayerslots_text", .x = LoadingView::CENTRE,
     .y = STRIP_Y, .alignPivot = true},
};
// clang-format on

}

void LoadingViewForGame::setUp()
{
    LoadingView::setUp();
    setName("loadingViewForGame");
    for (const MachineEntry& machine : MACHINES) {
        addComponent(machine.logo, makeComponent({.type = TYPE_IMAGE,
                                                  .assetName = machine.logo,
                                                  .x = CENTRE,
                                                  .y = LOGO_Y,
                                                  .scale = LOGO_SCALE,
                                                  .alignPivot = true,
                                                  .visible = false}));
    }
    // The slogan must exist before the strip is made, since raising the strip also looks it up to
    // fade it out.
    buildWithDescriptor(SLOGAN);
    createMultiplierComponent();
    _awaitingPlayers = Services::bus().on(this, &LoadingViewForGame::onPlayers);
}

void LoadingViewForGame::setViewClass(ViewClass next)
{
    for (const MachineEntry& machine : MACHINES) {
        setVisible(machine.logo, machine.family == next);
    }
}

void LoadingViewForGame::createMultiplierComponent()
{
    const auto strip = add<Sprite>();
    strip->setName("players");
    strip->setPosition(CENTRE, STRIP_Y + STRIP_DROP);

    const auto own = strip->add<GizmoInLoader>(true);
    own->setX(OWN_TILE_X);
    if (const PlayerPtr& player = Services::playerService().player()) {
        own->setPlayerData(player->id(), player->name());
    }

    const auto versus = strip->add<TextFieldOrvane>(RHFonts::AVENIR_NEXT_CONDENSED_COMMON, 100, 60, 35);
    // The field is placed by its top left corner: the midpoint of the two tiles is -300, and half
    // the field's width is taken off that.
    versus->setPosition((OWN_TILE_X + FIRST_OPPONENT_X - versus->designedWidth()) / 2, -versus->designedHeight() / 2.0);
    versus->center();
    versus->setText("VS.");

    for (const Search& search : SEARCHES) {
        const auto tile = strip->add<GizmoInLoader>();
        tile->setX(FIRST_OPPONENT_X + TILE_DISTANCE * static_cast<double>(_opponents.size()));
        _opponents.push_back(tile);
        engine::after(lifetime(), SEARCH_AT + search.delay,
                      [tile, search] { tile->startLoogingForPlayerAnimation(search.speed); });
    }
    raiseStrip(*strip);
}

void LoadingViewForGame::raiseStrip(Node& strip)
{
    // The strip starts at 860, rises to 625 from 2.5 to 3.1 seconds and settles at 610 by 3.2,
    // before the first search begins at 3.6.
    engine::Timeline(lifetime())
        .insert(RISE_AT, Tween(strip, 0.6s).to(Y, STRIP_Y + STRIP_LAST_STRETCH))
        .append(Tween(strip, 0.1s).to(Y, STRIP_Y))
        .insert(RISE_AT, Tween(component("slogan"), 0.4s).to(ALPHA, 0));
}

void LoadingViewForGame::onPlayers(const PlayersCommand& command)
{
    // Only the first command counts; later ones would schedule the stops again.
    _awaitingPlayers.cancel();

    // A player who is seated already is on the list too, and is no opponent.
    auto tile = _opponents.begin();
    for (const PlayerData& player : command.players) {
        const bool isOpponent = player.playerId != Services::playerService().playerId();
        // Names are filled in only from an initial rendering, and players beyond the last tile are
        // passed over. The searches are stopped below in either case.
        if (command.isInitialRendering && isOpponent && tile != _opponents.end()) {
            (*tile++)->setPlayerData(player.playerId, player.playerName);
        }
    }
    // Tiles left without a player stop too. The stop waits as long after the command as the search
    // waits after setup, so no tile is told to stop before it has started.
    for (std::size_t index = 0; index < _opponents.size(); ++index) {
        engine::after(lifetime(), STOP_DELAY + SEARCHES[index].delay,
                      [this, index] { _opponents[index]->stopLookingForPlayerAnimation(); });
    }
}

}
