/*
 * Runs the player, login, bonus, statistics, lookup and tournament services against the sandbox
 * server and checks both what they send and what they make of the replies. A test typically
 * prepares an answer, a failure or a push, calls a service, waits for the outcome and then
 * compares the client's state with the server's. Outcomes are compared as text, where "rejected"
 * is followed by the error codes, with the outer code before its cause. Errors that a call logs
 * are announced to the log beforehand.
 */
#include "infrastructure/bonus/BonusService.hpp"
#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/login/LoginService.hpp"
#include "infrastructure/player/InternalPlayerStatisticsService.hpp"
#include "infrastructure/player/PlayerInformationService.hpp"
#include "infrastructure/player/PlayerProviderLookupService.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/storage/StorageService.hpp"
#include "infrastructure/tournament/TournamentService.hpp"
#include "sandbox/server/accounts/Accounts.hpp"
#include "tests/support/scenario/Outcome.hpp"
#include "tests/support/scenario/Scenario.hpp"

namespace reelhaven {

namespace {

using testing::ElementsAre;
using testing_support::outcomeOf;
using testing_support::resultOf;

// Starts the game before the test body runs and then forgets the requests made so far, so that
// counts and bodies read by a test come from its own calls.
struct PlayerScenario : testing_support::Scenario {
    PlayerScenario()
    {
        game.start();
        server.forgetRequests();
    }

    // Advances the game first, because the commands checked here are sent without waiting for
    // them. The bodies come in the order of the requests, and nothing is cleared: a second call
    // for the same path would return the earlier ones too.
    std::vector<std::string> bodiesSentTo(std::string_view path)
    {
        game.advance(0.2s);
        std::vector<std::string> bodies;
        for (const sandbox::Request& request : server.requests(path)) {
            bodies.push_back(request.body);
        }
        return bodies;
    }

    static PlayerService& players() { return Services::playerService(); }
};

TEST_F(PlayerScenario, BalanceAndLevelFollowPushesAndRepliesButNotNonsense)
{
    // The balance arrives as a string here and still has to become the number 1500.
    server.pushToPlayer("PLAYER_BALANCE", R"({"balance": "1500"})");
    server.pushToPlayer("PLAYER_XP", R"({"level": 4, "points": 250, "toNextLevel": 1000, "gameType": "SLOTS"})");
    game.advance(0.2s);
    EXPECT_EQ(players().player()->balance(), 1500);
    // 250 of the 1000 points to the next level make 25 percent.
    EXPECT_EQ(players().player()->level()->nextLevelPercentageComplete(), 25);

    // A null balance rejects the request and must not overwrite the 1500 that was pushed. The
    // answer holds for one request, so the next one gets the sandbox's own reply.
    server.answer("player/balance", R"({"balance": null})").once();
    // Refused, so that whoever asked can ask again.
    EXPECT_EQ(outcomeOf(game, players().requestLatestBalance()), "rejected 102");
    EXPECT_EQ(players().player()->balance(), 1500);

    EXPECT_EQ(resultOf(game, players().requestLatestBalance()), server.player().balance);
    EXPECT_EQ(players().player()->balance(), server.player().balance);

    log.expectError("Retriving player balance failed!");
    // The same request fails with another code when the status is 401 than when the body is
    // unusable: 3005 instead of 102.
    server.answer("player/balance", "", 401).once();
    EXPECT_EQ(outcomeOf(game, players().requestLatestBalance()), "rejected 3005");
}

TEST_F(PlayerScenario, ANewNameReplacesThePlayerUnlessSomebodyElseHasLoggedInSince)
{
    // Brings in the server's balance, which the renamed player must carry over below.
    resultOf(game, players().requestLatestBalance());
    const PlayerPtr before = players().player();
    EXPECT_EQ(outcomeOf(game, players().updateName("Robin")), "resolved");
    const PlayerPtr after = game.container().published<PlayerPtr>().get();
    // A rename publishes a new player object and doesn't alter the old one, so a pointer taken
    // earlier keeps the old name. Id, balance and guest state are taken along.
    EXPECT_NE(after, before);
    EXPECT_EQ(std::tuple(after->name(), after->id(), after->balance(), after->guest()),
              std::tuple("Robin", before->id(), before->balance(), true));

    // This answer isn't limited to one request, so it serves both late renames. They resolve, yet
    // after a logout no player may reappear from the reply.
    server.answer("displayName", "{}");
    Services::loginService().logout();
    EXPECT_EQ(outcomeOf(game, players().updateName("Too late")), "resolved");
    EXPECT_FALSE(players().hasPlayer());

    // Nothing waits for this log-in before the rename is sent. The account's own name has to win,
    // or the late reply would rename somebody else.
    Services::loginService().loginWithEmail().loginWithOrvane(sandbox::Accounts::DEMO_ADDRESS,
                                                              sandbox::Accounts::DEMO_PASSWORD);
    EXPECT_EQ(outcomeOf(game, players().updateName("Too late")), "resolved");
    EXPECT_EQ(players().playerName(), sandbox::Accounts::DEMO_NAME);
}

TEST_F(PlayerScenario, AnUploadedPictureComesBackAndAnUnreadableOneGivesWayToTheDefault)
{
    // The pixel data needs four bytes per pixel: 8 * 4 * 4 = 128 bytes for this picture.
    EXPECT_EQ(
        outcomeOf(game, players().updateAvatar({.width = 8, .height = 4, .pixels = std::string(8 * 4 * 4, '\xff')})),
        "resolved");
    EXPECT_EQ(resultOf(game, players().getAvatarByPlayerId(server.player().id))->height, 4);

    server.answer("player/picture", "not a picture");
    server.forgetRequests();
    // The id is escaped in the query, with & = and / becoming %26, %3D and %2F; unescaped, the &
    // would start a parameter of its own. As the reply isn't a picture, the default one is fetched
    // and returned.
    EXPECT_TRUE(resultOf(game, players().getAvatarByPlayerId("7&x=/..")));
    EXPECT_EQ(server.lastRequest("player/picture").target, "/api/1.0/player/picture?playerid=7%26x%3D%2F..");
    EXPECT_EQ(server.count("friend-bar-none-photo.png"), 1);
    // Unlike getAvatarByPlayerId, this call has no default to fall back on and passes the failure
    // on.
    EXPECT_EQ(outcomeOf(game, players().loadAvatarImage("nobody")), "rejected 6001");

    // With the content address turned into a file address, the default picture can't be had
    // either. The request is rejected and the server's count stays at 1.
    Services::configurationService().update(engine::Json::object({{"content-url", "file:///content/"}}));
    EXPECT_EQ(outcomeOf(game, players().getAvatarByPlayerId("7")), "rejected 6001");
    EXPECT_EQ(server.count("friend-bar-none-photo.png"), 1);
}

TEST_F(PlayerScenario, NoIdOrChatTextCanAddACommand)
{
    server.answer("send-command", "OK");
    players().addFriend("7");
    // Commands separate their fields by a bar, so this id would pass for several fields and a
    // second line. It is not sent at all: the list below holds just the commands for 7 and 9.
    players().removeFriend("8|ADD_FRIEND\nrequest|9");
    players().respondOnFriendRequest("9", false);
    EXPECT_THAT(bodiesSentTo("social/send-command"), ElementsAre("request|7|ADD_FRIEND", "request|9|REJECT_FRIEND"));

    // Chat needs a channel; the id c1 pushed here turns up as the second field of the message sent
    // below.
    server.pushToPlayer("CHAT_CHANNEL_STATUS", R"({"id": "c1", "type": "table", "chatParticipants": []})");
    game.advance(0.2s);
    EXPECT_EQ(outcomeOf(game, players().sendChatMessage("a|b\r\nc\nd")), "resolved");
    // The text is the last field, so its bar may stay. Line breaks become single spaces, with \r\n
    // counting as one: "a|b\r\nc\nd" turns into "a|b c d".
    EXPECT_THAT(bodiesSentTo("chat/send-command"), ElementsAre("sendMessage|c1|a|b c d"));
}

TEST_F(PlayerScenario, AChatLineFailsOnAnExpiredSessionAndOnSilence)
{
    // The expired session is recognised by the text of the reply and gives 8004, while a request
    // that is never answered ends in 9001.
    server.answer("chat/send-command", "Sorry, Session Expired.").once();
    EXPECT_EQ(outcomeOf(game, players().sendChatMessage("hello")), "rejected 8004");
    server.hang("chat/send-command");
    EXPECT_EQ(outcomeOf(game, players().sendChatMessage("hello")), "rejected 9001");
}

TEST_F(PlayerScenario, ADamagedLogInCountStartsAgain)
{
    // The key ends in the player's id, so the count is kept per player. A stored value that isn't
    // a number counts as zero, and the increment writes "1".
    const std::string key = "successfulLoginCount." + server.player().id;
    Services::storageService().store(key, "abc");
    Services::internalPlayerStatisticsService().incrementSuccessfulLoginCount();
    EXPECT_EQ(Services::storageService().retrieve(key), "1");

    outcomeOf(game, Services::loginService().logout());
    // Without a player there is no key to read, and the call throws instead of returning zero.
    EXPECT_THROW(Services::playerStatisticsService().successfulLoginCount(), engine::Error);
}

TEST_F(PlayerScenario, TheLookupsReadWhatTheServerKnowsOfPlayers)
{
    const std::vector ids{server.player().id};
    EXPECT_EQ(resultOf(game, game.service<PlayerProviderLookupService>().identifyProvidersForPlayersWithIds(ids))
                  .at(0)
                  .providerName,
              "ORVANE");
    EXPECT_EQ(resultOf(game, game.service<PlayerInformationService>().loadInformationForPlayers(ids)).at(0).name,
              server.player().name);
}

TEST_F(PlayerScenario, TheTimedBonusIsCollectedByGet)
{
    // Read from the server before collecting, so that the chips reported can be compared with what
    // the account really gained.
    const double before = server.player().balance;
    const BonusStatus collected = resultOf(game, Services::bonusService().collectBonus());
    EXPECT_EQ(server.lastRequest("bonus/collect").method, "GET");
    EXPECT_GT(collected.milliesToNextBonus, 0);
    EXPECT_EQ(collected.chipsAvailable, server.player().balance - before);

    log.expectError("unable to load bonus status");
    server.fail("bonus/");
    // The failure set above lasts for both calls. The cause, 1001, is the same, and the code in
    // front tells collecting (29001) from loading (29000).
    EXPECT_EQ(outcomeOf(game, Services::bonusService().collectBonus()), "rejected 29001,1001");
    EXPECT_EQ(outcomeOf(game, Services::bonusService().loadBonusStatus()), "rejected 29000,1001");
}

TEST_F(PlayerScenario, TournamentRequestsFillTheirPathsAndWrapTheirFailures)
{
    auto& tournaments = game.service<TournamentService>();
    // Waits for the reply before it reads the last tournament request; read earlier, that could
    // still be the previous one. The result is the method and the path, such as "POST
    // //api/1.0/tournament/42/register".
    const auto sent = [this](const TournamentService::Reply& reply) {
        EXPECT_EQ(outcomeOf(game, reply), "resolved");
        const sandbox::Request request = server.lastRequest("tournament");
        return request.method + " " + std::string(request.path());
    };
    server.answer("tournament", "{}");
    EXPECT_EQ(sent(tournaments.tournamentSchedule()), "GET //api/1.0/tournament/schedule/SLOTS");
    EXPECT_EQ(sent(tournaments.registerForTournament(42)), "POST //api/1.0/tournament/42/register");
    EXPECT_EQ(sent(tournaments.tournamentRanks(42)), "GET //api/1.0/tournament/42/status/TOURNAMENT_RANKS");

    // The logged parameters are those sent to the server, so the scope GLOBAL appears as "WORLD".
    log.expectError(
        R"(tournamentLeaderboardSummary failed with parameters: {"gameType":"SLOTS","maxPlayers":10,"type":"WORLD"})");
    server.fail("tournament");
    EXPECT_EQ(outcomeOf(game, tournaments.tournamentLeaderboardSummary(10, TournamentLeaderboardScope::GLOBAL)),
              "rejected 26008,1001");
    EXPECT_EQ(server.lastRequest("tournament").text("maxPlayers"), "10");
}

}

}
