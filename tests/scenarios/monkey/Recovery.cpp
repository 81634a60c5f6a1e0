#include "tests/scenarios/monkey/Recovery.hpp"

#include "gamemodule/data/ReelhavenTableProperties.hpp"
#include "gamemodule/services/ReelhavenMediator.hpp"
#include "games/slots/controlpanel/SpinButton.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "sandbox/server/tables/Tables.hpp"
#include "tests/scenarios/monkey/Wayfinding.hpp"
#include "tests/support/NodeSearch.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace monkey {
namespace {

using engine::Seconds;

/// Enough for the longest show, and for every time-out that can be running when the trouble ends.
constexpr Seconds RECOVERY_TIME = 6min;

constexpr double HIGHEST_BET = 1'000'000;

/// How long a spin takes at most besides the turning of its reels, the wait for a result that does not come included.
constexpr Seconds SPIN_TIME = 15s;

/// Longer than the server takes to tell of chips it credits (a purchase's balance follows a second later) together
/// with the count-up on the panel that follows the news.
constexpr Seconds QUIET_TIME = 3s;

constexpr Seconds SAMPLING_STEP = 0.1s;

constexpr std::string_view BALANCE = "balancePanel/value";

class Recovery {
public:
    Recovery(testing_support::Game& game, sandbox::Server& server, engine::Random& random)
        : _game(game)
        , _server(server)
        , _random(random)
    {
    }

    /// False if the player got nowhere in the time.
    bool run()
    {
        for (const Seconds end = engine::now() + RECOVERY_TIME; engine::now() < end; _game.advance(1s)) {
            // The trouble is over, so a game shown closed must open again by itself.
            if (_game.exited() || showsForcedUpdate()) {
                fmt::print("The game has ended by its own rules.\n");
                return true;
            }
            if (_game.shows("socialCenter/content") && _game.canTap("gift/tab")) {
                // The open side panel covers the spin button. A second tap on the same tab closes it.
                _game.tap("gift/tab");
            } else if (!canSpin()) {
                stepTowardsATable(_game, _random);
            } else if (sandbox::Table* table = _server.module<sandbox::Tables>().tableOf(player()); !table) {
                // A "Leave" that was held up has taken the new seat away, of which no client is told.
                leaveTheTable(_game);
            } else if (spinIsPlayed(player(), *table, end)) {
                awaitSettledBalance(end);
                EXPECT_EQ(_game.number(BALANCE), std::floor(player().balance));
                return true;
            }
        }
        return false;
    }

private:
    /// The monkey may have logged in to another account than its first.
    sandbox::Player& player()
    {
        sandbox::Player* found =
            _server.players().find(_game.service<reelhaven::PlayerService>().playerId().value_or(""));
        if (!found) {
            throw engine::Error("Nobody is logged in");
        }
        return *found;
    }

    bool canSpin() const
    {
        if (!_game.canTap("spinButton")) {
            return false;
        }
        const auto& button = _game.node<reelhaven::SpinButton>("spinButton");
        return button.enabled() && !button.autoSpinning();
    }

    /// A show that the player has left, a gift or a purchase may pay at any moment, and the panel may be told of it
    /// only just before a look at it. So the look waits until the server's balance has stood still long enough for the
    /// news of its last change to have arrived and been counted up. A show that the player takes part in may begin
    /// after the recovery's spin and hide the panel until it is over, when the panel is told what the show paid; so
    /// the quiet time counts only while the panel is in view.
    void awaitSettledBalance(Seconds end)
    {
        double settled = player().balance;
        for (Seconds stillSince = engine::now(); engine::now() < std::min(stillSince + QUIET_TIME, end);) {
            _game.advance(SAMPLING_STEP);
            if (player().balance != settled || !_game.shows(BALANCE)) {
                settled = player().balance;
                stillSince = engine::now();
            }
        }
    }

    /// A spin lasts as long as the table's reel times make it, which the game takes up to a minute each; Gummy Fall
    /// turns its reels for both phases' times, and the longer one counts twice here for every machine.
    Seconds longestSpin() const
    {
        // A reel time that is no number is left out, as the game plays it as none.
        const auto& properties = _game.service<reelhaven::ReelhavenMediator>().tableProperties();
        const double millis =
            properties ? std::max({0.0, properties->minReelSpinTimeInPhase1(), properties->minReelSpinTimeInPhase2()})
                       : 0;
        return SPIN_TIME + 2 * std::chrono::duration<double, std::milli>(millis);
    }

    /// False if the table took no bet, as happens while it is closed for a show.
    bool spinIsPlayed(sandbox::Player& own, sandbox::Table& table, Seconds end)
    {
        if (own.balance < HIGHEST_BET) {
            sandbox::Players::addChips(own, HIGHEST_BET);
            _server.players().pushBalance(own);
            _game.advance(1s);
        }
        // That second may have brought a kick, after which the player holds no seat here.
        sandbox::Seat* seat = table.seatOf(own);
        if (!seat || !canSpin()) {
            return false;
        }
        // No show must begin, and pay, between the spin and the look at the balance.
        table.setHouseSpinning(false);
        seat->fixedStops = {table.findStops([](const auto& spin) { return spin.scatters.empty(); })};
        const Seconds spinEnd = std::min(engine::now() + longestSpin(), end);
        _game.tap("spinButton");
        _game.advance(SPIN_TIME);
        // A bet that the table took is a spin under way until the button comes back, while the time lasts.
        for (; engine::now() < spinEnd; _game.advance(1s)) {
            seat = table.seatOf(own);
            if (!seat || !seat->fixedStops.empty() || canSpin()) {
                break;
            }
        }
        seat = table.seatOf(own);
        return seat && seat->fixedStops.empty() && canSpin();
    }

    testing_support::Game& _game;
    sandbox::Server& _server;
    engine::Random& _random;
};

}

void expectRecovery(testing_support::Game& game, sandbox::Server& server, engine::Random& random,
                    const std::string& pictureName)
{
    if (!recovers(game, server, random)) {
        failRecovery(game, pictureName);
    }
}

bool recovers(testing_support::Game& game, sandbox::Server& server, engine::Random& random)
{
    return Recovery(game, server, random).run();
}

void failRecovery(testing_support::Game& game, const std::string& pictureName)
{
    ADD_FAILURE() << "The player did not get to spin again.\n  Texts: " << engine::join(game.texts(), " | ")
                  << "\n  Names: " << engine::join(testing_support::shownNames(engine::Stage::current()), " ");
    game.screenshot(pictureName);
}

}
