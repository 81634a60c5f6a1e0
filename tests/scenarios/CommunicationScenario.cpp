#include "engine/core/Range.hpp"
#include "engine/net/push/PushWire.hpp"
#include "gamemodule/services/ReelhavenService.hpp"
#include "infrastructure/OrvaneError.hpp"
#include "infrastructure/amqp/ServerMessageParser.hpp"
#include "infrastructure/availability/CountdownMessage.hpp"
#include "infrastructure/availability/MaintenanceService.hpp"
#include "infrastructure/communication/CommunicationService.hpp"
#include "infrastructure/communication/ConnectionMessages.hpp"
#include "infrastructure/game/DocumentParsingService.hpp"
#include "infrastructure/game/GameCommandService.hpp"
#include "infrastructure/game/GameStatusMessages.hpp"
#include "infrastructure/game/GameStatusPoller.hpp"
#include "infrastructure/game/GenericCommandHandler.hpp"
#include "infrastructure/game/RpcServiceStatus.hpp"
#include "infrastructure/messages/SharedMessages.hpp"
#include "infrastructure/player/PlayerMessages.hpp"
#include "infrastructure/player/PlayerService.hpp"
#include "infrastructure/services/Services.hpp"
#include "infrastructure/table/JavaScriptInvoker.hpp"
#include "infrastructure/table/TableService.hpp"
#include "infrastructure/tracking/OrvaneTrackingService.hpp"
#include "tests/support/scenario/Scenario.hpp"

#include <fmt/core.h>

#include <cmath>
#include <functional>

namespace reelhaven {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr int RESOLVED = 0;
constexpr int UNSETTLED = -1;

/// The road between the game and its table, with the test in the place of both. The changes are of types that no game
/// knows, so that only the road is tested.
class CommunicationScenario : public testing_support::Scenario {
protected:
    void SetUp() override
    {
        log.allowErrors("does not implement this change type");
        server.answer("game/send-command", "OK");
        game.start();
        engine::MessageBus& bus = Services::bus();
        bus.on<Change>(owner, [this](const Change& change) { changes.push_back(change); });
        bus.on<ConnectionLostMessage>(owner, [this] { announced.emplace_back("lost"); });
        bus.on<ConnectionReestablishedMessage>(owner, [this] { announced.emplace_back("back"); });
        bus.on<ReestablishingConnectionMessage>(owner, [this](const ReestablishingConnectionMessage& message) {
            announced.push_back(fmt::format("{}/{}", message.attemptNumber, message.maxConnectionAttempts));
        });
        bus.on<OrvaneConnectionErrorMessage>(owner, [this](const OrvaneConnectionErrorMessage& message) {
            announced.push_back(fmt::format("error {}", codeOf(message.error).value()));
        });
    }

    /// The code with which the promise has failed after a moment.
    int outcomeOf(const engine::Promise<>& promise, engine::Seconds time = 0.5s)
    {
        advance(time);
        int outcome = UNSETTLED;
        engine::Lifetime now;
        promise.then(
            now, [&] { outcome = RESOLVED; }, [&](const engine::ErrorPtr& error) { outcome = codeOf(error).value(); });
        return outcome;
    }

    static TableService& table() { return Services::tableService(); }
    int sitAt(const std::string& tableId) { return outcomeOf(table().assignPlayerToTable(tableId, "", "normal")); }

    /// The first status of a stay, which the game reads as it starts at the table.
    void receiveInitial(const std::string& text)
    {
        auto& parser = game.service<DocumentParsingService>();
        parser.processGameStatus(parser.parseInitialGameStatus(GameStatusMessage(text)));
    }
    static engine::Promise<> sitAnywhere()
    {
        return table().assignPlayerToAnyTable("Default Slots", "Dials", "normal");
    }

    int send(CommandWords words)
    {
        return outcomeOf(Services::gameCommandService().sendCommandMessage(GameCommandMessage(std::move(words))));
    }

    static std::string document(int increment, const std::vector<int>& changeIncrements, int gameStartedAt = -1)
    {
        std::string text = fmt::format("1\t0\t1001\n500\n{}\nBet\tLeave\n", increment);
        for (const int each : changeIncrements) {
            text += fmt::format("\n{}\t{}", each, each == gameStartedAt ? "GameStarted" : "Tick");
        }
        return Json::object({{"changes", text}, {"isAPlayer", "true"}}).dump();
    }

    void pushStatus(const std::string& text)
    {
        server.pushToTable("GAME_STATUS", text);
        advance(0.1s);
    }

    std::vector<double> takeIncrements()
    {
        std::vector<double> increments;
        for (const Change& change : std::exchange(changes, {})) {
            increments.push_back(change.increment);
        }
        return increments;
    }

    int statusAsks() const { return static_cast<int>(std::ranges::count(server.commandWords(), "ObserverGetStatus")); }

    /// Ten minutes at a table that says nothing of itself: `answer` pushes what it says to each ask for its status.
    /// Gives the seconds at which it was asked.
    std::vector<int> asksOfAQuietTable(const std::function<void()>& answer)
    {
        std::vector<int> askedAt;
        for (int second = 1; second <= 600; ++second) {
            advance(1s);
            if (statusAsks() > static_cast<int>(askedAt.size())) {
                askedAt.push_back(second);
                answer();
            }
        }
        return askedAt;
    }

    std::vector<Change> changes;
    std::vector<std::string> announced;
};

TEST_F(CommunicationScenario, CommandsAcknowledgeTheLastStatusEvenAtTheNextTable)
{
    sitAt("123");
    send({"Bet", 0.5, 20});
    pushStatus(document(87, {}));
    send({"Bet", 0.5, 20});
    table().playerLeftTable();
    sitAt("124");
    send({"Join"});

    EXPECT_THAT(server.commands(), ElementsAre("123|-1|Bet|0.5|20", "123|-1|Bet|0.5|20\n123|-1|ACK|87", "123|-1|Leave",
                                               "124|-1|Join\n124|-1|ACK|87"));
    EXPECT_EQ(server.lastRequest("game/send-command").header("Content-Type"), "application/text; charset=UTF-8");
    EXPECT_THAT(server.push().items(), UnorderedElementsAre("PLAYER.1001", "PLAYERTABLE.1001.124"));
}

TEST_F(CommunicationScenario, ACommandFailsByItsReplyAndIsNotPostedIfItCouldHideAnother)
{
    log.allowErrors("ommand");
    EXPECT_EQ(send({"Join"}), 8001);
    sitAt("1\n2");
    EXPECT_EQ(send({"Join"}), 8003);
    table().playerLeftTable();
    sitAt("5");
    EXPECT_EQ(send({"Bet", "1|20"}), 8003);
    EXPECT_THAT(server.commands(), IsEmpty());

    const std::tuple<const char*, int, int> replies[] = {
        {"_NO_SESSION", 200, 8002}, {"EPIC_FAIL", 200, 8003}, {"EPIC_FAIL\n", 200, RESOLVED},
        {"", 200, RESOLVED},        {"", 401, 3005},          {"", 500, 1003}};
    for (const auto& [body, status, outcome] : replies) {
        server.answer("game/send-command", body, status);
        EXPECT_EQ(send({"Join"}), outcome) << body << status;
    }
}

TEST_F(CommunicationScenario, APollNamesThePreviousPostsIncrementAndStopsOnceSeated)
{
    sitAt("7");
    pushStatus(document(9, {}));
    send({"Join"});
    pushStatus(document(12, {}));
    Services::gameStatusPoller().start("7");
    advance(16s);
    pushStatus(document(13, {}));
    advance(30s);
    EXPECT_THAT(server.commands(), ElementsAre("7|-1|Join\n7|-1|ACK|9", "7|-1|ObserverGetStatus|9\n7|-1|ACK|12"));
}

TEST_F(CommunicationScenario, ChangesAreHandedOverOnceAndInOrder)
{
    sitAt("7");
    pushStatus(document(3, {1, 2, 3}));
    pushStatus(document(5, {2, 3, 4, 5}));
    pushStatus(document(5, {4, 5}));
    pushStatus(document(4, {6}));
    pushStatus(document(9, {6, 7, 3, 9}));
    EXPECT_THAT(takeIncrements(), ElementsAre(1, 2, 3, 4, 5, 9));

    sitAt("8");
    receiveInitial(document(2, {1, 2}));
    receiveInitial(document(3, {1, 2, 3}));
    EXPECT_THAT(changes, testing::Each(testing::Field(&Change::isInitialRendering, true)));
    EXPECT_THAT(takeIncrements(), ElementsAre(1, 2, 3));
}

TEST_F(CommunicationScenario, AClosingLineBreakHidesNoChange)
{
    sitAt("7");
    pushStatus(document(9, {9}));
    pushStatus(Json::object({{"changes", "1\t0\t1001\n500\n11\nBet\n\n10\tTick\n\n11\tTick\n"}, {"isAPlayer", "true"}})
                   .dump());
    EXPECT_THAT(takeIncrements(), ElementsAre(9, 10, 11));
}

TEST_F(CommunicationScenario, AChangeCarriesWhatItsDocumentSaysOfTheTable)
{
    std::vector<std::string> timeouts;
    Services::bus().on<GameTimeoutMessage>(
        owner, [&](const GameTimeoutMessage& message) { timeouts.push_back(message.toString()); });
    sitAt("7");
    pushStatus(R"({"isAPlayer":true,"changes":"1\r\n 12.5 \r\n4\r\nBet\tLeave\r\nPause\t3000\r\n4\tTick\ta\t\tb"})");
    pushStatus(R"({"isAPlayer":"true","changes":"1\nlots\n5\n\nPause\n5"})");

    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[0].toString(), "Change{increment=4,type=Tick,details=a,,b,tableId=7,iAmPlayer=false,"
                                     "allowedActions=Bet,Leave,gameTimeout=GameTimeout{type=Pause,initialTime=3000,"
                                     "remainingTime=0},balance=12.5,isInitialRendering=false}");
    EXPECT_EQ(changes[1].toString(), "Change{increment=5,type=null,details=,tableId=7,iAmPlayer=true,allowedActions=,"
                                     "gameTimeout=null,balance=12.5,isInitialRendering=false}");
    EXPECT_THAT(timeouts, ElementsAre("GameTimeoutMessage{type=Pause,initialTime=3000,remainingTime=0}"));
}

TEST_F(CommunicationScenario, TheChangesOfALongDocumentShareWhatItSaysOfTheTable)
{
    // Were the head copied into each change, this document of 120 kB would take gigabytes to read.
    constexpr std::size_t ACTIONS = 20000;
    constexpr int CHANGES = 5000;
    std::vector<std::string> allowed;
    Services::bus().on<AllowedActionsMessage>(
        owner, [&](const AllowedActionsMessage& message) { allowed = message.allowedActions; });
    sitAt("7");
    std::string text = "1\n100\n" + std::to_string(CHANGES) + "\n" +
                       engine::join(std::vector<std::string>(ACTIONS, "Bet"), "\t") + "\nPause\t3000\n";
    for (int increment = 1; increment <= CHANGES; ++increment) {
        text += fmt::format("{}\tTick\n", increment);
    }
    pushStatus(Json::object({{"isAPlayer", "true"}, {"changes", text}}).dump());

    ASSERT_EQ(changes.size(), CHANGES);
    EXPECT_EQ(changes.front().head, changes.back().head);
    EXPECT_EQ(changes.back().allowedActions().size(), ACTIONS);
    EXPECT_EQ(changes.back().gameTimeout()->type, "Pause");
    EXPECT_EQ(allowed.size(), ACTIONS);
}

TEST_F(CommunicationScenario, AfterTheBackgroundOnlyTheUnseenChangesOfTheRunningGameAreHandedOver)
{
    sitAt("7");
    pushStatus(document(2, {1, 2}));
    game.deactivate();
    pushStatus(document(4, {3, 4}));
    EXPECT_THAT(takeIncrements(), ElementsAre(1, 2));

    game.activate();
    pushStatus(document(5, {1, 2, 3, 4, 5}));
    EXPECT_THAT(takeIncrements(), ElementsAre(3, 4, 5));

    game.deactivate();
    game.activate();
    pushStatus(document(8, {5, 6, 7, 8}, 7));
    pushStatus(document(10, {9, 10}, 10));
    EXPECT_THAT(takeIncrements(), ElementsAre(7, 8, 9, 10));
}

TEST_F(CommunicationScenario, ABrokenDocumentIsLoggedAndTheNextOneWorks)
{
    log.expectError("Error decoding document. event.message.body=[");
    sitAt("7");
    // The table is asked for what it sent only once the stay has begun.
    receiveInitial(document(0, {}));
    for (const char* broken : {"{\"changes\":", "null", "{}", R"({"changes":"1\n2\n99\nBet"})"}) {
        pushStatus(broken);
    }
    // The type that came with a document that could not be read may be damage too, so the documents that leave it out
    // are dropped unread until the item has been subscribed afresh, the second time after a longer pause.
    EXPECT_EQ(log.count("Error decoding document"), 2);
    pushStatus(document(1, {1}));
    EXPECT_THAT(takeIncrements(), IsEmpty());
    advance(6s);
    send({"Join"});
    pushStatus(document(1, {1}));
    EXPECT_THAT(takeIncrements(), ElementsAre(1));

    // The changes of broken documents are asked for again each time that the item is subscribed afresh.
    EXPECT_THAT(server.commands(), ElementsAre("7|-1|ObserverGetStatus|0", "7|-1|ObserverGetStatus|0", "7|-1|Join"));
    advance(10s);
    EXPECT_THAT(server.commandWords(), ElementsAre("ObserverGetStatus", "ObserverGetStatus", "Join"));
}

/// A status text of the table with its balance, increment, allowed actions and time-out, and its changes.
std::string statusWith(std::string_view head, std::initializer_list<std::string_view> changes)
{
    std::string text = "1\t0\t1001\n" + std::string(head);
    for (const std::string_view change : changes) {
        text += "\n" + std::string(change);
    }
    return Json::object({{"changes", text}, {"isAPlayer", "true"}}).dump();
}

TEST_F(CommunicationScenario, AnIncrementThatMakesNoSenseRefusesItsDocumentAndATimeOutOrAChangeOnlyItself)
{
    const RpcServiceStatus& counters = game.service<RpcServiceStatus>();
    sitAt("7");
    receiveInitial(document(0, {}));
    pushStatus(document(2, {1, 2}));
    takeIncrements();

    // Without an increment that makes sense the document has no place among the others: it is refused, and asked for
    // again. What was read before the damage, the balance, stays in effect, as after a document cut short.
    int increment = 2;
    for (const char* damaged : {"2147483648", "-1"}) {
        server.forgetRequests();
        pushStatus(statusWith(fmt::format("400\n{}\nBet\n", damaged), {"9\tTick"}));
        EXPECT_THAT(takeIncrements(), IsEmpty()) << damaged;
        EXPECT_EQ(counters.balance, 400) << damaged;
        EXPECT_EQ(counters.changeIncrement, increment) << damaged;

        // Once the item is subscribed afresh, the changes since the last one handed over are asked for.
        advance(10s);
        EXPECT_THAT(server.commandWords(), testing::Contains("ObserverGetStatus")) << damaged;
        ++increment;
        pushStatus(document(increment, {increment}));
        EXPECT_THAT(takeIncrements(), ElementsAre(increment)) << damaged;
    }
    // Each warning names the field and the value once.
    EXPECT_THAT(log.entries("Dropping a document whose increment"),
                ElementsAre("Dropping a document whose increment makes no sense: 2147483648",
                            "Dropping a document whose increment makes no sense: -1"));

    // A time-out whose times make no sense is none, as a line of one field gives, and the document plays at once.
    const std::pair<const char*, const char*> timeouts[] = {
        {"remaining time", "RaceToSit\t30000\t2000000000"},
        {"remaining time", "RaceToSit\t30000\t-1e9"},
        {"initial time", "RaceToSit\t1e308\t3000"},
    };
    for (const auto& [field, timeout] : timeouts) {
        server.forgetRequests();
        ++increment;
        pushStatus(
            statusWith(fmt::format("300\n{}\nBet\n{}", increment, timeout), {fmt::format("{}\tTick", increment)}));
        ASSERT_EQ(changes.size(), 1U) << timeout;
        EXPECT_FALSE(changes.front().gameTimeout()) << timeout;
        EXPECT_EQ(changes.front().balance, 300) << timeout;
        takeIncrements();
        EXPECT_TRUE(log.contains(fmt::format("Reading no time-out, since the time-out's {} makes no sense", field)))
            << timeout;
        advance(10s);
        EXPECT_THAT(server.commandWords(), IsEmpty()) << timeout;
    }

    // A change whose increment makes no sense cannot be placed among the others, and is left out alone: the others
    // play. It is asked for once, from the change before it; the changes after it are not handed over again.
    ++increment;
    const std::string withDamage = statusWith(
        fmt::format("500\n{}\nBet\n", increment + 1),
        {fmt::format("{}\tTick", increment), "2147483648\tSpin", "-1\tSpin", fmt::format("{}\tTick", increment + 1)});
    pushStatus(withDamage);
    EXPECT_THAT(takeIncrements(), ElementsAre(increment, increment + 1));
    EXPECT_EQ(log.count("Leaving out a change whose increment makes no sense"), 2);
    EXPECT_EQ(counters.changeIncrement, increment);
    advance(10s);
    EXPECT_THAT(server.commands(),
                testing::Contains(fmt::format("7|-1|ObserverGetStatus|{}\n7|-1|ACK|{}", increment, increment)));
    // The server sends the same changes again: they are its own, and are left behind, and nothing is asked again.
    server.forgetRequests();
    pushStatus(withDamage);
    EXPECT_THAT(takeIncrements(), IsEmpty());
    EXPECT_EQ(log.count("Leaving out a change whose increment makes no sense"), 2);
    EXPECT_EQ(counters.changeIncrement, increment + 1);
    advance(10s);
    EXPECT_THAT(server.commandWords(), IsEmpty());
    ++increment;

    // A balance that makes no sense is one field of its document: the balance stays, and the changes are taken. An
    // increment with a fraction is cut to a whole one.
    for (const char* balance : {"-1", "1e308"}) {
        ++increment;
        pushStatus(statusWith(fmt::format("{}\n{}\nBet\n", balance, increment), {fmt::format("{}\tTick", increment)}));
        EXPECT_THAT(takeIncrements(), ElementsAre(increment)) << balance;
        EXPECT_EQ(counters.balance, 500) << balance;
    }
    ++increment;
    pushStatus(statusWith(fmt::format("500\n{}.5\nBet\n", increment), {fmt::format("{}\tTick", increment)}));
    EXPECT_THAT(takeIncrements(), ElementsAre(increment));
    EXPECT_EQ(counters.changeIncrement, increment);
    // A countdown that has run out before its document was written is no damage.
    ++increment;
    pushStatus(statusWith(fmt::format("500\n{}\nBet\nRaceToSit\t30000\t-500", increment),
                          {fmt::format("{}\tTick", increment)}));
    EXPECT_THAT(takeIncrements(), ElementsAre(increment));
}

TEST_F(CommunicationScenario, AChangeThatMakesNoSenseIsAskedForAgainWithWhatFollowedIt)
{
    sitAt("7");
    receiveInitial(document(0, {}));
    pushStatus(statusWith("500\n3\nBet\n", {"1\tTick", "2\tScatteredWheelsAchieved\t4294967296", "3\tTick"}));
    EXPECT_THAT(takeIncrements(), ElementsAre(1, 2));
    EXPECT_TRUE(log.contains("Dropping a ScatteredWheelsAchieved change whose seat makes no sense"));

    advance(10s);
    EXPECT_THAT(server.commands(), ElementsAre("7|-1|ObserverGetStatus|1\n7|-1|ACK|3"));
    pushStatus(statusWith("500\n3\nBet\n", {"2\tScatteredWheelsAchieved\t9", "3\tTick"}));
    EXPECT_THAT(takeIncrements(), ElementsAre(2, 3));
    EXPECT_EQ(game.service<ReelhavenService>().lastProcesedIncrement(), 3);
}

/// The status asked for after updates of the table's item were lost is lost as well, again and again, and each ask
/// waits longer than the one before. The player's own command to the table, such as a bet, brings the pause back,
/// since the player waits for its answer; an ask for the status does not, nor does anything else that the game does.
TEST_F(CommunicationScenario, ThePlayersCommandToTheTableEndsThePauseBetweenAsksForItsStatus)
{
    sitAt("7");
    receiveInitial(document(0, {}));
    const auto lost = [] {
        Services::dispatcher().dispatch(
            PushUpdatesLostMessage{PlayerAtTableRoutingKey(Services::playerService().playerId(), "7")});
    };
    const auto asked = [this] {
        return static_cast<int>(std::ranges::count(server.commandWords(), "ObserverGetStatus"));
    };
    server.forgetRequests();
    // Each loss also loses the answer to the ask before it, so each ask waits longer than the one before.
    for (int each = 0; each < 4; ++each) {
        lost();
        advance(30s);
    }
    ASSERT_EQ(asked(), 4);

    // An ask of the game's own for the status, the first status again, or the idle timer's restart after a touch.
    send({"ObserverGetStatus", 0});
    send({"InitialGetStatus"});
    Services::dispatcher().dispatch(KillTimerMessage{});
    lost();
    advance(1s);
    EXPECT_EQ(asked(), 5) << "only the test's own ask";

    send({"Bet", 0.5, 20});
    lost();
    advance(1s);
    EXPECT_EQ(asked(), 6) << "the bet's answer is asked for at once";
}

/// A quiet table answers each ask for its status with the changes that the game has had already. That tells nothing
/// new, so each silence may last twice as long as the one before: in ten minutes the table is asked after 60, 180 and
/// 420 s, not every minute. A new change brings the silence allowed back to a minute.
TEST_F(CommunicationScenario, AQuietTableThatRepeatsTheChangesHandledIsAskedLessAndLessOften)
{
    sitAt("7");
    receiveInitial(document(3, {1, 2, 3}));
    takeIncrements();
    server.forgetRequests();
    EXPECT_THAT(asksOfAQuietTable([this] { pushStatus(document(3, {1, 2, 3})); }), testing::SizeIs(3));
    EXPECT_THAT(takeIncrements(), IsEmpty());

    pushStatus(document(4, {3, 4}));
    EXPECT_THAT(takeIncrements(), ElementsAre(4));
    advance(61s);
    EXPECT_EQ(statusAsks(), 4);
}

/// Each answer of a quiet table comes behind a late copy of an older document, which is passed over. The repeat after
/// it holds only changes that the game has had, so it is no news either, although it goes beyond the late copy.
TEST_F(CommunicationScenario, AQuietTableWhoseRepeatsFollowALateDocumentIsAskedLessAndLessOften)
{
    sitAt("7");
    receiveInitial(document(3, {1, 2, 3}));
    takeIncrements();
    server.forgetRequests();
    EXPECT_THAT(asksOfAQuietTable([this] {
                    pushStatus(document(2, {1, 2}));
                    pushStatus(document(3, {1, 2, 3}));
                }),
                testing::SizeIs(3));
    EXPECT_THAT(takeIncrements(), IsEmpty());
}

TEST_F(CommunicationScenario, ABrokenPushIsLoggedAndTheNextOneWorks)
{
    const std::pair<const char*, const char*> broken[] = {{"PLAYER_BALANCE", "{"},
                                                          {"PLAYER_BALANCE", R"({"balance":null})"},
                                                          {"ERROR", "{}"},
                                                          {"GIFTING_PLAYER_COLLECTION_STATUS", "{}"}};
    for (const auto& [type, body] : broken) {
        server.pushToPlayer(type, body);
    }
    // The item is then subscribed afresh, and the server tells a new subscriber the balance and the level.
    advance(1s);
    server.pushToPlayer("player_balance", R"({"balance":1})");
    server.pushToPlayer("PLAYER_BALANCE", R"({"balance":"1500"})");
    server.pushToPlayer("PLAYER_XP", R"({"level":2.7,"points":5,"toNextLevel":20})");
    advance(0.1s);

    // An update that leaves out a value that came with one that could not be read is dropped unread.
    EXPECT_EQ(log.count("Dropping an unreadable update"), 2);
    EXPECT_EQ(log.count("Unsupported type: \"player_balance\""), 1);
    EXPECT_TRUE(log.contains("onMessage invoked. message=PlayerBalanceMessage{data=1500}"));
    EXPECT_TRUE(log.contains(
        R"(onMessage invoked. message=PlayerXpMessage{data={"currentLevel":2,"currentXp":5,"nextLevelXp":20,"gameType":""}})"));
    const PlayerPtr player = game.service<PlayerService>().player();
    EXPECT_EQ(player->balance(), 1500);
    EXPECT_EQ(player->level()->currentLevel, 2);
}

TEST_F(CommunicationScenario, APushOfAMillionLettersIsLoggedByItsStart)
{
    server.pushToPlayer("CHAT_MESSAGE", R"({"playerId":"9","nickname":"Ann","channelId":"lobby","message":")" +
                                            std::string(1'000'000, 'a') + R"("})");
    advance(0.1s);

    const auto told = log.entries("onMessage invoked. message=ChatMessage");
    ASSERT_EQ(told.size(), 1U);
    EXPECT_LT(told.front().size(), 2'100U);
    EXPECT_TRUE(told.front().ends_with("..."));
}

TEST_F(CommunicationScenario, ARefusedPushIsLoggedOnceWithItsFieldAndValue)
{
    server.pushToPlayer("PLAYER_BALANCE", R"({"balance":-1})");
    advance(0.1s);
    EXPECT_THAT(log.entries("of type PLAYER_BALANCE"),
                ElementsAre("Dropping an unreadable update of type PLAYER_BALANCE: balance is out of range: -1"));
}

TEST_F(CommunicationScenario, EveryContentTypeHasAMessage)
{
    // Each with the least that its message must hold.
    const std::pair<const char*, const char*> bodies[] = {
        {"AWARD_MEDAL_EVENT", "{}"},
        {"CHAT_MESSAGE", R"({"playerId":"7","channelId":"c","message":"hi"})"},
        {"CHAT_CHANNEL_STATUS", R"({"id":"c","chatParticipants":[]})"},
        {"PLAYER_STATUS", R"({"7":{"online":true}})"},
        {"PLAYER_RELATIONSHIP", R"({"7":{"relationshipType":"FRIEND"}})"},
        {"COUNTDOWN", R"({"countdown":1700000000000})"},
        {"ERROR", R"({"message":{"message":"m"}})"},
        {"FRIENDS_SUMMARY", R"({"summary":{}})"},
        {"GAME_STATUS", "not JSON"},
        {"INITIAL_GAME_STATUS", "not JSON"},
        {"NEWS_EVENT", R"({"news":{}})"},
        {"OWN_LOCATION_CHANGE", "{}"},
        {"PLAYER_BALANCE", R"({"balance":1})"},
        {"PLAYER_XP", R"({"level":1})"},
        {"SHUTDOWN", "{}"},
        {"TABLE_INVITES", "{}"},
        {"GIFT_RECEIVED", "{}"},
        {"GIFTING_PLAYER_COLLECTION_STATUS", R"({"PLAYER_COLLECTION_STATUS":{}})"},
        {"TROPHY_LEADERBOARD_PLAYER_UPDATE", R"({"trophyLeaderboardId":1})"},
    };
    for (const auto& [type, body] : bodies) {
        EXPECT_TRUE(game.service<ServerMessageParser>().parse(type, body)) << type;
    }
}

TEST_F(CommunicationScenario, AReaderRefusesABodyThatIsNotItsMessage)
{
    // What another message's body, read under a type that a lost update left behind, must not pass for.
    const std::pair<const char*, const char*> refused[] = {
        {"PLAYER_XP", R"({"balance":99947})"},
        {"PLAYER_XP", "[]"},
        {"COUNTDOWN", R"({"balance":99947})"},
        {"GIFT_RECEIVED", R"({"balance":99947})"},
        {"GIFT_RECEIVED", R"({"PLAYER_COLLECTION_STATUS":{}})"},
        {"GIFT_RECEIVED", "not JSON"},
        {"CHAT_MESSAGE", R"({"balance":99947})"},
        {"CHAT_MESSAGE", R"({"playerId":"7","channelId":"c","message":{}})"},
        {"CHAT_CHANNEL_STATUS", R"({"id":"c"})"},
        {"CHAT_CHANNEL_STATUS", R"({"id":"c","chatParticipants":{}})"},
        {"PLAYER_STATUS", R"({"balance":99947})"},
        // A relationship says nothing of being online at its own level.
        {"PLAYER_STATUS", R"({"7":{"relationshipType":"FRIEND","status":{"online":true}}})"},
        {"PLAYER_RELATIONSHIP", R"({"balance":99947})"},
        {"PLAYER_RELATIONSHIP", "[]"},
        {"NEWS_EVENT", R"({"balance":99947})"},
        {"NEWS_EVENT", R"({"news":"text"})"},
        {"FRIENDS_SUMMARY", R"({"balance":99947})"},
        {"TROPHY_LEADERBOARD_PLAYER_UPDATE", R"({"balance":99947})"},
        {"ERROR", R"({"message":"Try again"})"},
        // Nobody gives the forms of these, but another message's body is not theirs.
        {"SHUTDOWN", R"({"balance":99947})"},
        {"SHUTDOWN", R"({"7":{"online":false}})"},
        {"SHUTDOWN", "[]"},
        {"TABLE_INVITES", R"({"level":3})"},
        {"AWARD_MEDAL_EVENT", R"({"countdown":1})"},
        {"OWN_LOCATION_CHANGE", R"({"playerId":"7","channelId":"c","message":"hi"})"},
    };
    const ServerMessageParser& parser = game.service<ServerMessageParser>();
    for (const auto& [type, body] : refused) {
        EXPECT_THROW(parser.parse(type, body), engine::Error) << type << " " << body;
    }
    // Levels, places and points are kept in 32 bits as the server keeps them, cut and wrapped.
    const std::pair<const char*, const char*> accepted[] = {
        {"PLAYER_XP", R"({"level":2147483648})"},
        {"PLAYER_XP", R"({"level":-1})"},
        {"PLAYER_XP", R"({"level":0,"points":0,"toNextLevel":0})"},
        {"TROPHY_LEADERBOARD_PLAYER_UPDATE", R"({"trophyLeaderboardId":1,"newPosition":1e308})"},
        {"TROPHY_LEADERBOARD_PLAYER_UPDATE", R"({"trophyLeaderboardId":1,"bonusPoints":-1})"},
        {"PLAYER_XP", R"({"level":3})"},
        {"COUNTDOWN", R"({"countdown":"1700000000000"})"},
        // A countdown or a leaderboard's update that leaves out its number, or holds none there, reads it as NaN.
        {"COUNTDOWN", R"({"countdown":null})"},
        {"COUNTDOWN", R"({"countdown":"soon"})"},
        {"COUNTDOWN", "{}"},
        {"TROPHY_LEADERBOARD_PLAYER_UPDATE", R"({"newPosition":2})"},
        {"GIFT_RECEIVED", ""},
        {"GIFT_RECEIVED", "null"},
        // The news of a gift is not read, whatever a server puts in it.
        {"GIFT_RECEIVED", R"({"giftId":"g1","sender":{"playerId":"7"}})"},
        // What a server adds, or leaves out where the reader does without it, still passes.
        {"CHAT_MESSAGE", R"({"playerId":7,"nickname":"Ann","channelId":"c","message":"hi","sentAt":1})"},
        {"PLAYER_STATUS", "{}"},
        {"PLAYER_STATUS", R"({"7":{"online":false,"nickname":"Ann","levels":{}},"8":7})"},
        {"PLAYER_RELATIONSHIP", R"({"7":{"nickname":"Ann"}})"},
        {"NEWS_EVENT", R"({"type":"LEVEL","news":{"message":"m"}})"},
        {"NEWS_EVENT", R"({"type":"LEVEL","shortDescription":{"message":"m"}})"},
        {"SHUTDOWN", R"({"reason":"update"})"},
    };
    for (const auto& [type, body] : accepted) {
        EXPECT_TRUE(parser.parse(type, body)) << type << " " << body;
    }
}

TEST_F(CommunicationScenario, APushedNumberThatMakesNoSenseIsRefusedByItsField)
{
    const std::tuple<const char*, const char*, const char*> refused[] = {
        {"PLAYER_BALANCE", R"({"balance":-1})", "balance"},
        {"PLAYER_BALANCE", R"({"balance":1e308})", "balance"},
        {"PLAYER_BALANCE", R"({"balance":"-1"})", "balance"},
        {"PLAYER_XP", R"({"level":3,"points":-1})", "experience"},
        {"PLAYER_XP", R"({"level":3,"toNextLevel":1e308})", "experience"},
        {"COUNTDOWN", R"({"countdown":-1})", "countdown"},
        {"COUNTDOWN", R"({"countdown":0})", "countdown"},
        {"COUNTDOWN", R"({"countdown":1e308})", "countdown"},
    };
    const ServerMessageParser& parser = game.service<ServerMessageParser>();
    for (const auto& [type, body, field] : refused) {
        try {
            parser.parse(type, body);
            ADD_FAILURE() << type << " " << body;
        } catch (const engine::OutOfRange& damage) {
            EXPECT_EQ(damage.field(), field) << type << " " << body;
        }
    }
    const std::pair<const char*, const char*> accepted[] = {
        {"PLAYER_BALANCE", R"({"balance":0})"},
        {"PLAYER_BALANCE", R"({"balance":2147483648})"},
        {"PLAYER_XP", R"({"level":1,"points":0,"toNextLevel":0})"},
        {"COUNTDOWN", R"({"countdown":1e12})"},
        {"TROPHY_LEADERBOARD_PLAYER_UPDATE", R"({"trophyLeaderboardId":1,"newPosition":4294967295})"},
    };
    for (const auto& [type, body] : accepted) {
        EXPECT_TRUE(parser.parse(type, body)) << type << " " << body;
    }
    // Nothing reads a trophy leaderboard's id, so no number of it is damage; one that is none reads as NaN.
    const std::pair<const char*, double> trophies[] = {
        {"-1", -1}, {"1e308", 1e308}, {"2.5", 2.5}, {"\"12\"", 12}, {"\"x\"", engine::NOT_A_NUMBER}};
    for (const auto& [id, read] : trophies) {
        const auto update = std::dynamic_pointer_cast<const TrophyLeaderboardPlayerUpdate>(
            parser.parse("TROPHY_LEADERBOARD_PLAYER_UPDATE", fmt::format(R"({{"trophyLeaderboardId":{}}})", id)));
        ASSERT_TRUE(update) << id;
        if (std::isnan(read)) {
            EXPECT_TRUE(std::isnan(update->trophyLeaderboardId)) << id;
        } else {
            EXPECT_EQ(update->trophyLeaderboardId, read) << id;
        }
    }
}

TEST_F(CommunicationScenario, PausedUpdatesAreDeliveredOnResuming)
{
    sitAt("7");
    Services::communicationService().pauseMessageDelivery();
    pushStatus(document(1, {1}));
    pushStatus(document(2, {2}));
    EXPECT_THAT(changes, IsEmpty());
    Services::communicationService().resumeMessageDelivery();
    EXPECT_THAT(takeIncrements(), ElementsAre(1, 2));
}

TEST_F(CommunicationScenario, ADroppedStreamIsRestoredWithItsSubscriptions)
{
    sitAt("7");
    server.dropStream();
    advance(1s);
    pushStatus(document(1, {1}));
    EXPECT_THAT(announced, IsEmpty());

    log.expectError("Lightstreamer disconnected unexpectedly");
    server.fail("create_session").times(3);
    server.dropStream();
    advance(10s);
    pushStatus(document(2, {2}));
    EXPECT_THAT(announced, ElementsAre("lost", "1/7", "2/7", "3/7", "back"));
    EXPECT_THAT(server.push().items(), UnorderedElementsAre("PLAYER.1001", "PLAYERTABLE.1001.7"));
    EXPECT_THAT(takeIncrements(), ElementsAre(1, 2));
}

TEST_F(CommunicationScenario, ADataErrorWhileConnectingIsTrackedByItsMessageAndLoggedWhereItWasFound)
{
    log.allowErrors("Unexpected event");
    server.answer("create_session", std::string(engine::PushLineReader::MAX_LINE_BYTES + 1, 'x') + "\r\n").times(1);
    Services::communicationService().restartServices();
    advance(0.2s);
    EXPECT_THAT(OrvaneTrackingService::getInstance().lastEventUrl(),
                testing::AllOf(testing::HasSubstr("&evt=lightstreamer_connection_error&"),
                               testing::EndsWith("&a1=error=A line of the stream is too long")));
    EXPECT_TRUE(log.contains("Unexpected event (event=dataError), msg=\tat "));
    EXPECT_TRUE(log.contains("PushClient.cpp:"));
    advance(10s);
    EXPECT_THAT(server.push().items(), UnorderedElementsAre("PLAYER.1001"));
}

TEST_F(CommunicationScenario, AfterSevenAttemptsItGivesUpAndARetryFinishesTheSeatingThatWaited)
{
    log.expectError("Lightstreamer disconnected unexpectedly");
    server.forgetRequests();
    server.fail("create_session");
    server.endStream();
    advance(30s);
    EXPECT_THAT(announced, ElementsAre("lost", "1/7", "2/7", "3/7", "4/7", "5/7", "6/7", "7/7", "error 7001"));
    EXPECT_EQ(server.count("create_session"), 7);

    const auto seated = table().assignPlayerToTable("7", "", "normal");
    EXPECT_EQ(outcomeOf(seated), UNSETTLED);
    announced.clear();
    server.behave();
    Services::communicationService().restartServices();
    Services::communicationService().restartServices();
    EXPECT_EQ(outcomeOf(seated), RESOLVED);
    EXPECT_THAT(announced, ElementsAre("1/7", "1/7", "back"));
    EXPECT_THAT(server.push().items(), UnorderedElementsAre("PLAYER.1001", "PLAYERTABLE.1001.7"));
}

TEST_F(CommunicationScenario, ARefusedTableIsAskedForAgainAndQuickMovesLeaveOneItem)
{
    log.expectError("Subscription failed (routingKey=PLAYERTABLE.1001.7)");
    server.answer("control.txt", "REQERR,1,21,No\r\n").once();
    EXPECT_EQ(sitAt("7"), 7003);
    EXPECT_EQ(sitAt("7"), RESOLVED);
    EXPECT_THAT(server.push().items(), UnorderedElementsAre("PLAYER.1001", "PLAYERTABLE.1001.7"));

    table().assignPlayerToTable("8", "", "normal");
    table().assignPlayerToTable("9", "", "normal");
    EXPECT_EQ(sitAt("10"), RESOLVED);
    EXPECT_THAT(server.push().items(), UnorderedElementsAre("PLAYER.1001", "PLAYERTABLE.1001.10"));
}

TEST_F(CommunicationScenario, ATableThatARestoredStreamWasRefusedIsAskedForAgain)
{
    log.expectError("Subscription failed (routingKey=PLAYERTABLE.1001.7)");
    Services::communicationService().updatePlayer(std::nullopt);
    sitAt("7");
    server.answer("control.txt", "REQERR,1,21,No\r\n").once();
    server.dropStream();
    advance(1s);
    ASSERT_THAT(server.push().items(), IsEmpty());

    EXPECT_EQ(sitAt("7"), RESOLVED);
    EXPECT_THAT(server.push().items(), ElementsAre("PLAYERTABLE.1001.7"));
}

TEST_F(CommunicationScenario, ATableWhoseRestoredSubscriptionReachesTheServerTwiceKeepsItsChanges)
{
    // A polling client restores its stream by polling, and the confirmation comes after the answer to the copy.
    server.hang("create_session").once();
    Services::communicationService().restartServices();
    advance(10s);
    sitAt("7");
    server.repeat("control").times(2);
    server.dropStream();
    advance(5s);
    pushStatus(document(1, {1}));
    EXPECT_THAT(server.push().items(), UnorderedElementsAre("PLAYER.1001", "PLAYERTABLE.1001.7"));
    EXPECT_THAT(takeIncrements(), ElementsAre(1));
}

TEST_F(CommunicationScenario, ComingBackAtNoTableReportsTheRefusedStatusRequestAndPostsNothing)
{
    log.expectError("Attempting to send command when not at a table");
    game.deactivate();
    game.activate();
    advance(1s);
    EXPECT_EQ(server.count("game/send-command"), 0);
    EXPECT_EQ(server.count("log/error"), 1);
}

TEST_F(CommunicationScenario, ALocateSeatsThePlayerOrSaysWhyNot)
{
    log.allowErrors("table");
    sitAt("7");

    // A refusal leaves the player where they were. A reply that names no table seats them at none.
    const std::tuple<const char*, int, engine::OptionalText> replies[] = {
        {R"({"error":"NO_LOBBY_SESSION","tableId":"1"})", 8005, "7"},
        {R"({"error":"FULL"})", 102, "7"},
        {"{}", RESOLVED, std::nullopt},
        {R"({"tableId":31,"maintenanceStartsAtMillis":0})", RESOLVED, "31"},
        {R"({"tableId":null})", RESOLVED, std::nullopt}};
    for (const auto& [reply, outcome, seated] : replies) {
        server.answer("table/locate", reply);
        EXPECT_EQ(outcomeOf(sitAnywhere()), outcome) << reply;
        EXPECT_EQ(table().tableId(), seated) << reply;
    }
    EXPECT_EQ(server.lastRequest("table/locate").body, "gameType=SLOTS&clientId=Default%20Slots&variationName=Dials");
    EXPECT_TRUE(
        log.contains("Could not find table. reason=: error code = 8005: Failed to allocate table. No session."));
    EXPECT_THAT(server.push().items(), ElementsAre("PLAYER.1001"));
    EXPECT_FALSE(game.service<MaintenanceService>().isGameDisabled());

    server.answer("table/locate", R"({"error":"GAME_DISABLED"})");
    EXPECT_EQ(outcomeOf(sitAnywhere()), 8006);
    EXPECT_TRUE(game.service<MaintenanceService>().isGameDisabled());
}

/// A maintenance instant that makes no sense is passed over alone: the player is seated at the table that the reply
/// names, and the maintenance announced before stays as it was, as a time that is no number would have cleared it.
TEST_F(CommunicationScenario, ALocateWhoseMaintenanceTimeMakesNoSenseSeatsThePlayerAndAnnouncesNothing)
{
    int countdowns = 0;
    Services::bus().on<CountdownMessage>(owner, [&countdowns] { ++countdowns; });
    sitAt("7");
    for (const char* startsAt : {"-1", "1", "1e308"}) {
        server.answer("table/locate", fmt::format(R"({{"tableId":"31","maintenanceStartsAtMillis":{}}})", startsAt));
        EXPECT_EQ(outcomeOf(sitAnywhere()), RESOLVED) << startsAt;
        EXPECT_EQ(table().tableId(), "31") << startsAt;
        sitAt("7");
    }
    EXPECT_EQ(countdowns, 0);
    EXPECT_EQ(log.count("Passing over a maintenance instant that makes no sense in the search for a table"), 3);
}

TEST_F(CommunicationScenario, ALateLocateSeatsOnlyAPlayerWhoHasNotMovedSince)
{
    server.routes().add("POST api/1.0/table/locate",
                        [](const sandbox::Request&) { return sandbox::textReply(R"({"tableId":"31"})"); });
    server.delay("table/locate", 25s);
    EXPECT_EQ(outcomeOf(sitAnywhere(), 21s), 9001);
    sitAt("7");
    advance(5s);
    EXPECT_EQ(table().tableId(), "7");

    EXPECT_EQ(outcomeOf(sitAnywhere(), 26s), 9001);
    EXPECT_EQ(table().tableId(), "31");

    // Before its time-out, the search fails once its table is found, and the player stays where they went meanwhile,
    // also when that is the table found.
    for (const char* tableId : {"7", "31"}) {
        server.delay("table/locate", 10s).once();
        const engine::Promise<> search = sitAnywhere();
        sitAt(tableId);
        const unsigned moves = table().moves();
        EXPECT_EQ(outcomeOf(search, 11s), 102) << tableId;
        EXPECT_EQ(table().tableId(), tableId);
        EXPECT_EQ(table().moves(), moves) << tableId;
    }

    // Nor does a search seat the player once the lobby has called it off, even where the lobby keeps the table held.
    server.delay("table/locate", 10s).once();
    const engine::Promise<> calledOff = sitAnywhere();
    Services::dispatcher().dispatch(GoBackToLobbyMessage{});
    const unsigned held = table().moves();
    EXPECT_EQ(outcomeOf(calledOff, 11s), 102);
    EXPECT_EQ(table().moves(), held);

    // Once a search that has timed out is made again, its late table seats nobody, and the new search seats the player.
    server.delay("table/locate", 21s).once();
    EXPECT_EQ(outcomeOf(sitAnywhere(), 20.5s), 9001);
    server.delay("table/locate", 3s).once();
    const engine::Promise<> again = sitAnywhere();
    const unsigned moves = table().moves();
    EXPECT_EQ(outcomeOf(again, 4s), RESOLVED);
    EXPECT_EQ(table().moves(), moves + 1);
}

TEST_F(CommunicationScenario, AGenericCommandReportsOnlyAnExpiredSession)
{
    log.expectError("Error sending command: GenericCommandMessage{_commandType=any,_details=a|b}");
    std::vector<int> failures;
    game.service<GenericCommandHandler>().setFailureHandler(
        owner, [&](const engine::ErrorPtr& error) { failures.push_back(codeOf(error).value()); });
    for (const char* reply : {"session expired", "Sorry: Session Expired."}) {
        server.answer("/any", reply);
        Services::dispatcher().dispatch(GenericCommandMessage{{"ping", 1.5}, "any"});
        Services::dispatcher().dispatch(GenericCommandMessage{{"a|b"}, "any"});
        advance(0.1s);
    }
    EXPECT_THAT(failures, ElementsAre(8004));
    EXPECT_EQ(server.count("/any"), 2);
    EXPECT_EQ(server.lastRequest("/any").body, "ping|1.5");
}

TEST_F(CommunicationScenario, TheHostPageHearsOfTablesOnlyOnTheWeb)
{
    struct Page final : HostPage {
        Json call(std::string_view function, const std::vector<std::string>& arguments) override
        {
            calls.push_back(fmt::format("{}({})", function, engine::join(arguments, ",")));
            return {};
        }
        std::vector<std::string> calls;
    } page;
    EXPECT_EQ(JavaScriptInvoker::getInstance().getPlayerId(), std::nullopt);
    game.container().provide<HostPage>(page);

    sitAt("6");
    JavaScriptInvoker::getInstance().setPlatform("WEB");
    sitAt("7");
    table().playerLeftTable();
    EXPECT_THAT(page.calls, ElementsAre("FerrolithPartnerApi.setTableId(7)", "FerrolithPartnerApi.leaveTable()"));
    game.stop();
}

}
}
