#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/core/Text.hpp"
#include "games/trellion/mediators/BuddyService.hpp"
#include "games/trellion/social/ScrollComponent.hpp"
#include "games/trellion/social/SocialListElement.hpp"
#include "infrastructure/login/LoginMessages.hpp"
#include "infrastructure/messaging/OrvaneMessageDispatcher.hpp"
#include "infrastructure/services/Services.hpp"
#include "sandbox/server/social/Chat.hpp"
#include "sandbox/server/social/Gifting.hpp"
#include "sandbox/server/social/Relationships.hpp"
#include "tests/support/scenario/TableScenario.hpp"

#include <algorithm>
#include <ctime>
#include <functional>

namespace reelhaven {
namespace {

using namespace testing;

/// A refusal that the server repeats costs no more than this in any minute, whatever reads it.
constexpr int MOST_REQUESTS_IN_A_MINUTE = 20;

/// The processor time of the busiest second of play under the sanitizers, with room for a machine busy with other
/// work. Two relationship changes that name a buddy of a million escaped emoji bring 72 MB of JSON in one second, which
/// takes about 5 s to read and show; a chat line of as many takes about 0.7 s.
constexpr double MOST_SECONDS_FOR_A_BUDDY_OF_A_MILLION_EMOJI = 10;
constexpr double MOST_SECONDS_FOR_A_CHAT_LINE_OF_A_MILLION_EMOJI = 2;

/// A million emoji, and how a server that escapes everything beyond ASCII writes each of them.
const std::string EMOJI = "\U0001F642";
constexpr const char* ESCAPED_EMOJI = R"(\ud83d\ude42)";

std::string emoji(int count)
{
    std::string text;
    text.reserve(EMOJI.size() * static_cast<std::size_t>(count));
    for (int written = 0; written < count; ++written) {
        text += EMOJI;
    }
    return text;
}

class RequestRateScenario : public testing_support::TableScenario {
protected:
    void startInLobby()
    {
        game.start();
        game.advanceUntil([this] { return game.canTap("gift/tab") && !game.shows("iris"); });
        game.advance(2s);
    }

    sandbox::Player& player(const std::string& name)
    {
        return *std::ranges::find(server.players().all(), name, &sandbox::Player::name);
    }

    /// Plays for two minutes, prints the processor time of the busiest second, which the sanitizers make many times
    /// what it is in a release build, and gives it. It is the process's own time, so a machine busy with other work
    /// changes it little.
    double playAndMeasure(const char* what)
    {
        double busiest = 0;
        for (int second = 0; second < 120; ++second) {
            const std::clock_t before = std::clock();
            game.advance(1s);
            busiest = std::max(busiest, static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC);
        }
        std::printf("%s: the busiest second of play took %.2f s of processor time\n", what, busiest);
        return busiest;
    }

    std::vector<std::string> chatRows() const
    {
        std::vector<std::string> titles;
        for (const RowPtr& row : game.node<ScrollComponent>("chat/list").elements()) {
            titles.push_back(row->title());
        }
        return titles;
    }
};

class ManyRefusedGiftsScenario : public RequestRateScenario, public WithParamInterface<int> {};

TEST_P(ManyRefusedGiftsScenario, ARefusedGiftListAndCollectionStatusAreAskedForCalmly)
{
    log.allowErrors("Unable to load gifts");
    log.allowErrors("Invalid json");
    startInLobby();
    // Every list of gifts and every pushed collection status is refused, however the game reads a long list.
    server.setAnswerFilter([](const sandbox::Request& request, std::string bytes) {
        if (engine::contains(request.path(), "gifting/get")) {
            return bytes.substr(0, bytes.size() / 2);
        }
        if (engine::contains(request.path(), "lightstreamer/")) {
            return engine::replaceAll(bytes, R"({"PLAYER_COLLECTION_STATUS":)", R"({"PLAYER_COLLECTION_STATUS":[)");
        }
        return bytes;
    });
    // A week of gifts is waiting, and the news of the last one comes.
    engine::Json gifts = engine::Json::array();
    for (int gift = 1; gift < GetParam(); ++gift) {
        gifts.push(engine::Json::object({{"giftId", std::to_string(1000 + gift)},
                                         {"sender", player("Ingrid").id},
                                         {"expiry", engine::numberToText(engine::epochMillis() + 86'400'000)},
                                         {"acknowledged", false}}));
    }
    server.player().state.set("playerGifts", gifts);
    server.module<sandbox::Gifting>().deliver(player("Ingrid"), server.player());
    game.advance(60s);
    const engine::Seconds quiet = engine::now();
    game.advance(60s);
    EXPECT_LE(server.mostRequestsInAMinute(quiet), MOST_REQUESTS_IN_A_MINUTE);
}

INSTANTIATE_TEST_SUITE_P(Counts, ManyRefusedGiftsScenario, Values(502, 5000));

/// Every gifting status the server gives is cut short, for a player with 150 buddies, whose rows ask as they come into
/// view: the players still waiting are asked about again together, once in a pause that grows.
TEST_F(RequestRateScenario, RefusedGiftingStatusesOfAListOfRowsAreAskedForTogether)
{
    log.allowErrors("Invalid json");
    log.allowErrors("gifting statuses");
    startInLobby();
    auto& relationships = server.module<sandbox::Relationships>();
    for (int buddy = 0; buddy < 150; ++buddy) {
        relationships.befriend(server.player(), server.players().create({.name = "Buddy " + std::to_string(buddy)}));
    }
    server.setAnswerFilter([](const sandbox::Request& request, std::string bytes) {
        return engine::contains(request.path(), "gifting/status") ? bytes.substr(0, bytes.size() / 2) : bytes;
    });
    game.advance(5s);
    game.tap("gift/tab");
    game.advance(1s);
    // Down to the last buddy by touch, and back up.
    for (const double way : {-500.0, 500.0}) {
        for (int fling = 0; fling < 40; ++fling) {
            game.drag("gift/list", {0, way}, 0.03s);
            game.advance(0.5s);
        }
    }
    const engine::Seconds quiet = engine::now() + 60s;
    const int asked = server.count("gifting/status");
    game.advance(10min);
    EXPECT_LE(server.mostRequestsInAMinute(quiet), MOST_REQUESTS_IN_A_MINUTE);
    EXPECT_LE(server.count("gifting/status") - asked, 8);
}

/// A week of gifts from thousands of buddies has expired, and a server goes on listing them: each is acknowledged by a
/// request of its own once, and not again at the loads that the next gifts bring.
TEST_F(RequestRateScenario, ExpiredGiftsThatAreListedAgainAreAcknowledgedOnce)
{
    startInLobby();
    server.answer("gifting/acknowledge", "{}");
    engine::Json gifts = engine::Json::array();
    for (int gift = 0; gift < 2'000; ++gift) {
        gifts.push(engine::Json::object({{"giftId", "expired" + std::to_string(gift)},
                                         {"sender", player("Ingrid").id},
                                         {"expiry", engine::numberToText(engine::epochMillis() - 1'000)},
                                         {"acknowledged", false}}));
    }
    server.player().state.set("playerGifts", gifts);
    server.forgetRequests();
    for (int news = 0; news < 3; ++news) {
        server.module<sandbox::Gifting>().deliver(player("Ingrid"), server.player());
        game.advance(60s);
    }
    EXPECT_EQ(server.count("gifting/acknowledge"), 2'000);
    const engine::Seconds quiet = engine::now();
    game.advance(60s);
    EXPECT_LE(server.mostRequestsInAMinute(quiet), MOST_REQUESTS_IN_A_MINUTE);
}

/// What damage makes of an answer.
using Damage = std::function<std::string(std::string)>;

std::string cutShort(std::string bytes)
{
    return bytes.substr(0, bytes.size() / 2);
}

/// Damages every answer on `path`, and refuses every pushed collection status, which loses the player's updates, while
/// the stream breaks now and then and loses them too; gives the times at which `path` was asked for in half an hour.
std::vector<engine::Seconds> asksOfARefusalWithUpdatesLost(testing_support::Game& game, sandbox::TestServer& server,
                                                           const std::string& path, Damage damage = cutShort)
{
    server.setAnswerFilter([path, damage](const sandbox::Request& request, std::string bytes) {
        if (engine::contains(request.path(), path)) {
            return damage(std::move(bytes));
        }
        if (engine::contains(request.path(), "lightstreamer/")) {
            return engine::replaceAll(bytes, R"({"PLAYER_COLLECTION_STATUS":)", R"({"PLAYER_COLLECTION_STATUS":[)");
        }
        return bytes;
    });
    std::vector<engine::Seconds> asks;
    for (int second = 0; second < 30 * 60; ++second) {
        if (second % 50 == 49) {
            server.dropStream();
        }
        const int before = server.count(path);
        game.advance(1s);
        for (int ask = before; ask < server.count(path); ++ask) {
            asks.push_back(engine::now());
        }
    }
    return asks;
}

/// One fetch of the gift list waits at a time, whether for lost updates or after a refusal, so the pauses between the
/// asks only grow.
TEST_F(RequestRateScenario, ARefusedGiftListIsAskedForByOneChainWhosePausesGrow)
{
    log.allowErrors("Unable to load gifts");
    log.allowErrors("Invalid json");
    startInLobby();
    server.module<sandbox::Gifting>().deliver(player("Ingrid"), server.player());
    const std::vector<engine::Seconds> asks = asksOfARefusalWithUpdatesLost(game, server, "gifting/get");
    ASSERT_GE(asks.size(), 3U);
    for (std::size_t ask = 2; ask < asks.size(); ++ask) {
        EXPECT_GE(asks[ask] - asks[ask - 1], asks[ask - 1] - asks[ask - 2] - 1s) << "ask " << ask;
    }
}

struct DamagedNames {
    const char* what;
    Damage damage;
};

class RefusedBuddyNamesScenario : public RequestRateScenario, public WithParamInterface<DamagedNames> {};

/// The buddies' names are kept by both buddy stores and the community's model. Beside the one ask that each
/// relationship push brings, each of the three asks again for a refused answer by one chain, whether the updates were
/// lost or the answer failed, and its pause grows from ten seconds to five minutes: ten asks in half an hour at most.
/// An answer that holds no list of buddies adds nobody and is asked for again the same way, and takes no buddy away.
TEST_P(RefusedBuddyNamesScenario, AreAskedForByOneChainInEachStoreAndTakeNoBuddyAway)
{
    log.allowErrors("Invalid json");
    log.allowErrors("buddy names");
    startInLobby();
    const std::size_t buddies = Services::buddyService().getAllBuddies().size();
    ASSERT_GT(buddies, 0U);
    const int publishes = server.count("social/send-command");
    const std::vector<engine::Seconds> asks =
        asksOfARefusalWithUpdatesLost(game, server, "social/buddiesNames", GetParam().damage);
    // Each fresh subscription publishes the player's presence, and the server answers with the relationships.
    const int pushed = server.count("social/send-command") - publishes;
    EXPECT_LE(static_cast<int>(asks.size()) - pushed, 3 * 10);
    EXPECT_EQ(Services::buddyService().getAllBuddies().size(), buddies);
}

INSTANTIATE_TEST_SUITE_P(Damage, RefusedBuddyNamesScenario,
                         Values(DamagedNames{"CutShort", cutShort},
                                DamagedNames{"WithoutItsList",
                                             [](std::string bytes) {
                                                 return engine::replaceAll(bytes, R"("buddies")", R"("buddy")");
                                             }}),
                         [](const TestParamInfo<DamagedNames>& row) { return row.param.what; });

/// A relationship push and a log-in each ask for the names once, and the answers are refused: each store asks again
/// only after its pause, not at once.
TEST_F(RequestRateScenario, RefusedNamesThatAPushOrALogInAskedForAreAskedForAgainAfterAPause)
{
    log.allowErrors("Invalid json");
    log.allowErrors("buddy names");
    startInLobby();
    server.setAnswerFilter([](const sandbox::Request& request, std::string bytes) {
        return engine::contains(request.path(), "social/buddiesNames") ? cutShort(std::move(bytes)) : bytes;
    });
    const int asked = server.count("social/buddiesNames");
    server.pushToPlayer("PLAYER_RELATIONSHIP", R"({"901": {"relationshipType": "INVITATION_RECEIVED"}})");
    Services::dispatcher().dispatch(PlayerLoggedIn{server.player().id});
    game.advance(5s);
    EXPECT_EQ(server.count("social/buddiesNames") - asked, 2);
    game.advance(10s);
    EXPECT_EQ(server.count("social/buddiesNames") - asked, 4);
}

TEST_F(RequestRateScenario, ABuddyNamedInAMillionEmojiIsAskedForCalmly)
{
    server.setAnswerFilter(
        [](const sandbox::Request&, std::string bytes) { return engine::replaceAll(bytes, EMOJI, ESCAPED_EMOJI); });
    sitDown();
    sandbox::Player& ingrid = player("Ingrid");
    ingrid.name = emoji(1'000'000);
    const engine::Seconds named = engine::now();
    auto& relationships = server.module<sandbox::Relationships>();
    relationships.separate(server.player(), ingrid);
    relationships.befriend(server.player(), ingrid);
    EXPECT_LT(playAndMeasure("A buddy named in a million emoji"), MOST_SECONDS_FOR_A_BUDDY_OF_A_MILLION_EMOJI);
    EXPECT_LE(server.mostRequestsInAMinute(named), MOST_REQUESTS_IN_A_MINUTE);
    EXPECT_FALSE(log.contains("too long"));
}

TEST_F(RequestRateScenario, AChatLineOfAMillionEmojiIsListedCut)
{
    server.setAnswerFilter(
        [](const sandbox::Request&, std::string bytes) { return engine::replaceAll(bytes, EMOJI, ESCAPED_EMOJI); });
    sitDown();
    const engine::Seconds said = engine::now();
    server.module<sandbox::Chat>().say(server.player(), emoji(1'000'000));
    EXPECT_LT(playAndMeasure("A chat line of a million emoji"), MOST_SECONDS_FOR_A_CHAT_LINE_OF_A_MILLION_EMOJI);
    EXPECT_LE(server.mostRequestsInAMinute(said), MOST_REQUESTS_IN_A_MINUTE);
    // Cut to the fifty letters of a chat line, an emoji counting as two.
    game.tap("chat/tab");
    game.advance(0.5s);
    EXPECT_THAT(chatRows(), Contains(EndsWith(": " + emoji(25))));
}

}
}
