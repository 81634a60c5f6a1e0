#include "infrastructure/player/PlayerService.hpp"
#include "sandbox/server/testing/TestServer.hpp"
#include "tests/support/scenario/Scenario.hpp"

#include <gmock/gmock.h>

namespace monkey {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing_support::Machine;
using Sender = sandbox::TestServer::Sender;

/// The bound on asking again counts what the game asks by itself, and leaves out what the player's touches send.
struct RequestCountScenario : testing_support::Scenario {
    /// What the game has asked by itself since the requests were last forgotten.
    std::string gamesOwn() const { return sandbox::TestServer::kindsOf(server.requests("", Sender::Game)); }
    std::string players() const { return sandbox::TestServer::kindsOf(server.requests("", Sender::Player)); }
};

TEST_F(RequestCountScenario, ASpinIsThePlayersAndTheQuestionsForItsLostResultAreTheGamesOwn)
{
    game.enter(Machine::LuckyDials);
    const engine::Seconds seated = engine::now();
    game.advance(1s);
    server.swallow("Bet", "ObserverGetStatus");
    game.tap("spinButton");
    game.advance(10s);

    EXPECT_EQ(sandbox::TestServer::kindsOf(server.busiestMinute(seated, Sender::Player)), "1 Bet");
    EXPECT_EQ(sandbox::TestServer::kindsOf(server.busiestMinute(seated, Sender::Game)), "2 ObserverGetStatus");
    EXPECT_EQ(server.mostRequestsInAMinute(seated), 3);
    // Sitting down came before, and so is not counted.
    EXPECT_GT(server.mostRequestsInAMinute(), 3);
}

TEST_F(RequestCountScenario, SittingDownIsThePlayersUntilTheTablePlays)
{
    game.start();
    // What the lobby asks for as it opens is done.
    game.advance(2s);
    // After the first, each sits down from a lobby that leaving a table has opened.
    for (const Machine machine :
         {Machine::LuckyDials, Machine::CarnivalLoops, Machine::CavernQuest, Machine::GummyFall}) {
        server.forgetRequests();
        game.enter(machine);
        game.advance(10s);

        // The tap on the machine sets going the search for a table, the subscription to it, its first status, the join
        // and what the table's screen asks for as it opens: its players' details and pictures, the balance, the chips
        // store's catalogue, the gifts and the timed bonus.
        EXPECT_THAT(players(), HasSubstr("1 /api/1.0/table/locate"));
        EXPECT_THAT(players(), HasSubstr("1 InitialGetStatus"));
        EXPECT_THAT(players(), HasSubstr("1 Join"));
        EXPECT_THAT(players(), HasSubstr("/api/1.0/payments/products/ANDROID"));
        EXPECT_EQ(gamesOwn(), "") << "at machine " << static_cast<int>(machine);

        game.tap("optionsButton");
        game.advance(1s);
        game.tap("lobbyButton");
        game.advance(5s);
    }
}

TEST_F(RequestCountScenario, LeavingForTheLobbyIsThePlayersUntilTheLobbyHasLoaded)
{
    game.enter(Machine::LuckyDials);
    game.advance(10s);
    server.forgetRequests();
    game.tap("optionsButton");
    game.advance(1s);
    game.tap("lobbyButton");
    game.advance(10s);

    // The lobby loads what it shows seconds after the touch, once its pictures are in: the balance, the player's
    // level, the chips store's catalogue, the gifts and the timed bonus, and once the level is in, the promotions.
    ASSERT_TRUE(game.shows("lobby"));
    EXPECT_FALSE(game.network().sittingDown());
    EXPECT_THAT(players(), HasSubstr("1 Leave"));
    for (const char* loaded : {"payments/products/ANDROID", "player/balance", "social/players", "gifting/get",
                               "bonus/status", "buyChips/inGameMessage"}) {
        EXPECT_THAT(players(), HasSubstr(loaded));
    }
    EXPECT_EQ(gamesOwn(), "");
}

TEST_F(RequestCountScenario, ASitDownOrAReturnWhoseEndNeverComesIsThePlayersForAMinuteAtMost)
{
    // As when the lobby shows that maintenance is coming, in place of the checks that follow its loads.
    game.enter(Machine::LuckyDials);
    game.advance(10s);
    game.network().beginSitDown();
    game.advance(59s);
    EXPECT_TRUE(game.network().sittingDown());

    game.advance(2s);
    EXPECT_FALSE(game.network().sittingDown());
    server.forgetRequests();
    game.service<reelhaven::PlayerService>().requestLatestBalance();
    game.advance(1s);
    EXPECT_THAT(gamesOwn(), HasSubstr("player/balance"));
}

TEST_F(RequestCountScenario, WhatASitDownAsksAgainIsTheGamesOwn)
{
    log.allowErrors("Failed to receive the initial game status");
    game.start();
    server.forgetRequests();
    server.swallow("InitialGetStatus");
    game.choose(Machine::LuckyDials);
    game.advanceUntil([this] { return server.count("game/send-command") == 1; });
    server.behave();
    game.advance(15s);

    // The first status did not come, so the sit-down met trouble: what the game does about it is its own, the second
    // ask and the join that follows it.
    EXPECT_THAT(players(), HasSubstr("1 InitialGetStatus"));
    EXPECT_THAT(players(), Not(HasSubstr("Join")));
    EXPECT_THAT(gamesOwn(), HasSubstr("1 InitialGetStatus"));
    EXPECT_THAT(gamesOwn(), HasSubstr("1 Join"));
}

TEST_F(RequestCountScenario, AStormThatDamageCausesDuringASitDownIsTheGamesOwn)
{
    game.start();
    server.forgetRequests();
    game.choose(Machine::LuckyDials);
    ASSERT_TRUE(game.network().sittingDown());
    // An update that cannot be read has the game subscribe the player's item afresh, and fetch every store again once
    // the burst of losses is over. The sit-down has ended by then, and what the loss sets going is the game's own.
    server.pushToPlayer("PLAYER_BALANCE", "{");
    game.advance(20s);
    game.settle();
    game.advance(10s);

    EXPECT_FALSE(game.network().sittingDown());
    EXPECT_THAT(players(), HasSubstr("table/locate"));
    for (const char* fetched : {"social/buddiesNames", "chat/send-command", "social/send-command", "player/balance"}) {
        EXPECT_THAT(gamesOwn(), HasSubstr(fetched));
    }
}

}
}
