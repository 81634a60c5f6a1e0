/*
 * Runs the real push client against the sandbox's push server over a transport in memory, on a
 * clock that the tests move by hand. The fixture writes each status to one list, and each error,
 * update, refusal and end of a subscription to another, so a test disturbs the server or its
 * answers, lets time pass and compares the lists. Other checks count the requests that reached the
 * server, or the items it still holds, to show that the client recovers without leaving duplicates
 * or asking too often.
 */
#include "engine/net/push/PushClient.hpp"
#include "sandbox/server/testing/MemoryTransport.hpp"
#include "sandbox/server/testing/TestServer.hpp"
#include "tests/support/LoopTest.hpp"

#include <fmt/core.h>

#include <optional>

namespace sandbox {
namespace {

using engine::PushStatus;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using enum engine::PushStatus;

/// The engine's push client against the sandbox's push side.
class Push : public testing_support::LoopTest {
protected:
    // The handlers are connected before the client opens, or the first Connecting would be missed.
    // They belong to the present client, so a test that puts a new one in its place must call open
    // again. The lists are not cleared here.
    void open(std::string adapterSet = PushServer::ADAPTER_SET)
    {
        client->statusChanged.connect(owner, [this](PushStatus status, PushStatus) { statuses.push_back(status); });
        client->errorOccurred.connect(owner,
                                      [this](const engine::PushError& error) { events.push_back(error.detail); });
        client->open({.server = "sandbox", .adapterSet = std::move(adapterSet), .retryTimeout = 2500ms});
        advance(0.2s);
    }

    // Each update is noted as its type and body, so type T with body 1 becomes "T 1". The text of
    // a refusal goes to the same list as it stands, which lets a test compare the order of all
    // that happened to the item.
    std::shared_ptr<engine::PushSubscription> subscribe(std::string item)
    {
        auto subscription = std::make_shared<engine::PushSubscription>(
            std::move(item), std::vector<std::string>{"contentType", "body"}, "TABLE");
        subscription->updated.connect(owner, [this](const engine::PushSubscription& update) {
            events.push_back(update.value("contentType").value() + " " + update.value("body").value());
        });
        subscription->refused.connect(owner, [this](const std::string& reason) { events.push_back(reason); });
        subscription->unsubscribed.connect(owner, [this] { events.emplace_back("unsubscribed"); });
        subscription->resubscribed.connect(owner, [this] { events.emplace_back("resubscribed"); });
        client->subscribe(subscription);
        return subscription;
    }

    /// A subscription whose receiver refuses every update whose body begins with "unreadable", as a reader refuses
    /// one that it cannot read. With a kind field, refusals are counted for each kind of update.
    std::shared_ptr<engine::PushSubscription> subscribeRefusing(std::string item,
                                                                std::optional<std::string> kindField = std::nullopt)
    {
        std::shared_ptr<engine::PushSubscription> held = subscribe(std::move(item));
        if (kindField) {
            held->setKindField(*kindField);
        }
        // The handler holds its own pointer to the client, so it goes on asking the same one even
        // if the fixture's member is replaced. An absent body counts as empty and is accepted.
        held->updated.connect(owner, [refusing = client](const engine::PushSubscription& update) {
            if (update.value("body").value_or("").starts_with("unreadable")) {
                refusing->resubscribe(update);
            }
        });
        return held;
    }

    void openAndSubscribe()
    {
        open();
        subscribe("PLAYER.7");
        advance(0.2s);
    }

    void push(const std::string& body)
    {
        server.pushToPlayer("T", body);
        advance(0.2s);
    }

    // Reaches only the sessions that exist at this moment. One that the client opens later is not
    // silent, which is how a test lets it recover.
    void setSilent(bool silent)
    {
        server.push().forEachSession([=](PushSession& session) { session.setSilent(silent); });
    }

    TestServer server;
    MemoryTransport network{server};
    // Declared after network, which it is given, and network after server, so that each exists
    // before it is used.
    std::shared_ptr<engine::PushClient> client = std::make_shared<engine::PushClient>(owner, network);
    std::vector<PushStatus> statuses;
    std::vector<std::string> events;
};

TEST_F(Push, AnyBodySurvivesAStreamThatComesByteByByte)
{
    network.setChunkSize(1);
    openAndSubscribe();
    // The bodies hold the separator of fields, a line end and what looks like an escape, besides
    // an empty body and short marks, and all must arrive as plain text. The last one is sent
    // twice, since an update that changes nothing must still be reported.
    for (const char* body : {"a|b\r\n%41+", "", "#", "$", "^2", "^2"}) {
        push(body);
    }
    // A minute without updates must add no status, as a healthy stream may be quiet.
    advance(60s);
    EXPECT_THAT(events, ElementsAre("T a|b\r\n%41+", "T ", "T #", "T $", "T ^2", "T ^2"));
    EXPECT_THAT(statuses, ElementsAre(Connecting, Streaming));
}

TEST_F(Push, AfterASilentAttemptTheClientPollsAndMissesNothingBetweenPolls)
{
    // The first attempt gets no answer. The seven seconds below cover giving it up, the pause of
    // 2.5 seconds and the second attempt, which polls.
    server.hang("create_session").once();
    openAndSubscribe();
    advance(7s);
    for (const char* body : {"1", "2", "3"}) {
        server.pushToPlayer("T", body);
        // Only one frame lies between these updates, so they gather on the server before the
        // client asks again.
        advanceFrames(1);
    }
    advance(60s);
    push("4");
    EXPECT_THAT(statuses, ElementsAre(Connecting, Disconnected, Connecting, Polling));
    EXPECT_THAT(events, ElementsAre("T 1", "T 2", "T 3", "T 4"));
}

TEST_F(Push, ARefusedConnectionIsTriedAgainAndAgain)
{
    open("OTHER");
    // With a pause of 2.5 seconds, the 3.2 seconds that have passed hold the first attempt and one
    // more. A third would be due at about 5 seconds, and closing the client must prevent it.
    advance(3s);
    EXPECT_THAT(statuses, ElementsAre(Connecting, Disconnected, Connecting, Disconnected));
    EXPECT_THAT(events, testing::Each("Requested Adapter Set not available"));

    client->close();
    advance(10s);
    EXPECT_EQ(server.count("create_session"), 2);
}

TEST_F(Push, ABrokenStreamIsRestoredOnceAndThenGivenUp)
{
    openAndSubscribe();
    server.dropStream();
    advance(0.5s);
    push("back");
    EXPECT_THAT(events, ElementsAre("resubscribed", "T back"));

    // Without once() the failure stands for every later attempt. The two sessions so far and the
    // one failed attempt make the three requests counted below, so the client does not try again
    // within the 30 seconds.
    server.fail("create_session");
    server.dropStream();
    advance(30s);
    EXPECT_THAT(statuses, ElementsAre(Connecting, Streaming, Connecting, Streaming, Connecting, Disconnected));
    EXPECT_EQ(server.count("create_session"), 3);
}

/// Damages the updates of the stream that are asked for from now on.
void damageUpdates(TestServer& server, std::function<std::string(const std::string&)> damage)
{
    server.setAnswerFilter([damage = std::move(damage)](const Request&, const std::string& bytes) {
        std::vector<std::string> lines = engine::split(bytes, "\r\n");
        for (std::string& line : lines) {
            line = line.starts_with("U,") ? damage(line) : line;
        }
        return engine::join(lines, "\r\n");
    });
}

// Counts since the server started, first subscriptions and repeats alike. Tests that want only the
// fresh ones take the number beforehand and subtract it.
int adds(const TestServer& server)
{
    return static_cast<int>(std::ranges::count_if(
        server.requests("control"), [](const Request& request) { return engine::contains(request.body, "op=add"); }));
}

TEST_F(Push, AnItemWhoseUpdateCannotBeReadOrPlacedIsSubscribedAfreshAndItsValuesStartOver)
{
    const std::pair<const char*, std::string (*)(const std::string&)> damages[] = {
        {"a field too many", [](const std::string& line) { return line + "|x"; }},
        {"an unknown subscription", [](const std::string& line) { return "U,9" + line.substr(line.find(',', 2)); }},
        {"a line cut short", [](const std::string& line) { return line.substr(0, line.rfind('|')); }},
        {"no subscription at all", [](const std::string&) { return std::string("U"); }},
    };
    for (const auto& [name, damage] : damages) {
        client = std::make_shared<engine::PushClient>(owner, network);
        events.clear();
        // Only the update with "lost" in it is damaged. The ones before and after it must arrive
        // whole to show which values the client holds.
        damageUpdates(server, [&, damage](const std::string& line) {
            return engine::contains(line, "lost") ? damage(line) : line;
        });
        openAndSubscribe();
        server.pushToPlayer("E", "a");
        // The server leaves the type out of the next updates, since the client was sent it with this one.
        server.pushToPlayer("T", "lost");
        advance(0.5s);
        push("b");
        // A client that kept its old values would report "E b" at the end. The wildcard stands for
        // the error, whose wording depends on the damage.
        EXPECT_THAT(events, ElementsAre("E a", testing::_, "resubscribed", "T b")) << name;
        EXPECT_THAT(server.push().items(), ElementsAre("PLAYER.7")) << name;
        // The rounds share one server, so the client must close, or its item would still be listed
        // in the next round.
        client->close();
        server.setAnswerFilter(nullptr);
    }
}

TEST_F(Push, DamageThatGoesOnHasTheItemSubscribedAfreshOnlyOnceInEachRetryTimeout)
{
    damageUpdates(server, [](const std::string& line) { return line + "|x"; });
    openAndSubscribe();
    for (int pushes = 0; pushes < 100; ++pushes) {
        push("damaged");
    }
    // A hundred pushes of 0.2 seconds take 20 seconds, which hold eight retry timeouts of 2.5.
    // With the first subscription and one more for the edge the limit is 10.
    EXPECT_LE(adds(server), 1 + 20 / 2.5 + 1);

    server.setAnswerFilter(nullptr);
    // The filter was taken away, but the open stream was asked for while it was set. Dropping it
    // makes the client ask for a new one, which arrives whole.
    server.dropStream();
    advance(3s);
    events.clear();
    push("whole");
    EXPECT_THAT(events, ElementsAre("T whole"));
}

TEST_F(Push, AnItemWhoseConfirmationIsLostIsConfirmedByItsFirstUpdateOrElseSubscribedAfresh)
{
    // In the quiet round ten seconds pass without an update, so the client has to subscribe
    // afresh. In the other round an update comes first and stands in for the confirmation.
    for (const bool quiet : {true, false}) {
        client = std::make_shared<engine::PushClient>(owner, network);
        events.clear();
        bool lost = false;
        server.setAnswerFilter([&lost](const Request&, const std::string& bytes) {
            std::vector<std::string> lines = engine::split(bytes, "\r\n");
            for (std::string& line : lines) {
                // Only the first confirmation is spoiled, so the one for a fresh subscription gets
                // through.
                if (!lost && line.starts_with("SUBOK,")) {
                    line = "SUBXX";
                    lost = true;
                }
            }
            return engine::join(lines, "\r\n");
        });
        open();
        int confirmations = 0;
        subscribe("PLAYER.7")->confirmed.connect(owner, [&] { ++confirmations; });
        advance(quiet ? 10s : 0.2s);
        push("after");

        EXPECT_TRUE(lost);
        // Either way the receiver hears of it once: from the fresh subscription or from the
        // update, never from both.
        EXPECT_EQ(confirmations, 1) << quiet;
        EXPECT_EQ(events.back(), "T after") << quiet;
        EXPECT_THAT(server.push().items(), ElementsAre("PLAYER.7")) << quiet;
        client->close();
        // The filter refers to a variable of this round and must be gone before the round ends.
        server.setAnswerFilter(nullptr);
    }
}

TEST_F(Push, SilenceIsAStallAndALongOneIsAFailure)
{
    openAndSubscribe();
    setSilent(true);
    // Eight seconds are enough for a stall but not for giving up the stream, so the same session
    // goes on once it speaks again. The twelve seconds further down go past that second limit.
    advance(8s);
    setSilent(false);
    advance(0.2s);
    EXPECT_THAT(statuses, ElementsAre(Connecting, Streaming, Stalled, Streaming));

    statuses.clear();
    setSilent(true);
    advance(12s);
    EXPECT_THAT(statuses, ElementsAre(Stalled, Connecting, Streaming));
    // The item is listed once, so the session that was given up has not left its own subscription
    // behind.
    EXPECT_THAT(server.push().items(), ElementsAre("PLAYER.7"));
}

/// A keep-alive of days would arm the stall watchdog and the wait for a confirmation for as long, so a stream that died
/// quietly would never be noticed. The line is damage, and the client connects afresh as after one that it cannot read.
TEST_F(Push, AKeepAliveThatMakesNoSenseIsRefusedAndAFreshStreamIsWatched)
{
    // One value lies above the accepted range and one below it.
    for (const char* keepAlive : {"999999999", "0"}) {
        client = std::make_shared<engine::PushClient>(owner, network);
        events.clear();
        statuses.clear();
        bool damaged = false;
        server.setAnswerFilter([&damaged, keepAlive](const Request&, const std::string& bytes) {
            std::vector<std::string> lines = engine::split(bytes, "\r\n");
            for (std::string& line : lines) {
                // Only the first session is damaged. The client's next attempt gets a proper line,
                // and by polling it reaches the update sent below.
                if (!damaged && line.starts_with("CONOK,")) {
                    std::vector<std::string> fields = engine::split(line, ",");
                    fields.at(3) = keepAlive;
                    line = engine::join(fields, ",");
                    damaged = true;
                }
            }
            return engine::join(lines, "\r\n");
        });
        openAndSubscribe();
        advance(10s);
        push("after");
        ASSERT_TRUE(damaged);
        EXPECT_THAT(events, Contains(fmt::format("keep-alive is out of range: {}", keepAlive))) << keepAlive;
        EXPECT_THAT(statuses, ElementsAre(Connecting, Disconnected, Connecting, Polling)) << keepAlive;
        EXPECT_EQ(events.back(), "T after") << keepAlive;
        client->close();
        server.setAnswerFilter(nullptr);
    }
}

TEST_F(Push, LostControlRequestsAreRepeatedAndRefusalsReported)
{
    // The first subscription request fails and is sent again, which must lead to one item, not
    // two. The refusal of the other item is final and only reported.
    server.fail("control").once();
    openAndSubscribe();
    subscribe("NONSENSE");
    advance(3s);
    EXPECT_THAT(server.push().items(), ElementsAre("PLAYER.7"));
    EXPECT_THAT(events, ElementsAre("The connection was broken", "Unknown item"));
}

TEST_F(Push, ASubscriptionWhoseRequestArrivesTwiceIsKeptThoughItsConfirmationComesAfterTheRefusal)
{
    // A session restored by polling has the first copy's confirmation sent with the next poll, after the second copy
    // has been answered.
    server.hang("create_session").once();
    openAndSubscribe();
    advance(7s);
    // The subscription request that follows the restored session reaches the server twice. The
    // second copy is refused because the first has taken effect, and the client must not drop the
    // item for that.
    server.repeat("control").once();
    server.dropStream();
    advance(3s);
    server.pushToPlayer("T", "after");
    advance(60s);
    EXPECT_THAT(events, ElementsAre("resubscribed", "T after"));
}

TEST_F(Push, AnItemThatIsGivenUpBeforeItsConfirmationDoesNotStay)
{
    open();
    // The request takes a second to arrive, so the item is given up while the server has not yet
    // heard of it. The client still has to see that it is removed afterwards.
    server.delay("control", 1s).once();
    client->unsubscribe(*subscribe("PLAYER.7"));
    advance(2s);
    EXPECT_THAT(events, ElementsAre("unsubscribed"));
    EXPECT_THAT(server.push().items(), IsEmpty());
}

TEST_F(Push, AReceiverMayLetGoOfTheClientInTheMiddleOfAChunk)
{
    open();
    subscribe("PLAYER.7")->updated.connect(owner, [this](const engine::PushSubscription&) {
        // The exchange empties the member before closing, so the temporary pointer may be the last
        // one and the client may be destroyed while it is still handing out an update. A second
        // call would find a null pointer, so the rest of the chunk must not be delivered.
        std::exchange(client, nullptr)->close();
    });
    advance(0.2s);
    // Silence holds both updates back, so that they arrive together once it ends.
    setSilent(true);
    push("1");
    push("2");
    setSilent(false);
    advance(2s);
    EXPECT_THAT(events, ElementsAre("T 1"));
    EXPECT_EQ(server.push().sessionCount(), 0);
}

/// Replaces the lines of the stream for which the damage gives something else.
void damageLines(TestServer& server, std::function<std::optional<std::string>(const std::string&)> damage)
{
    server.setAnswerFilter([damage = std::move(damage)](const Request& request, const std::string& bytes) {
        // Only answers to requests with "_session" in their path carry the stream. Those to
        // control requests pass unchanged.
        if (!engine::contains(request.path(), "_session")) {
            return bytes;
        }
        std::vector<std::string> lines = engine::split(bytes, "\r\n");
        for (std::string& line : lines) {
            line = damage(line).value_or(line);
        }
        return engine::join(lines, "\r\n");
    });
}

TEST_F(Push, AnItemWhoseEndIsNotConfirmedOnTheStreamEndsAllTheSame)
{
    damageLines(server, [](const std::string& line) {
        // The replacement causes no event of its own, so the confirmation that fails to come is
        // the only thing the client has to report.
        return line.starts_with("UNSUB,") ? std::optional<std::string>("PROBE") : std::nullopt;
    });
    open();
    const auto subscription = subscribe("PLAYER.7");
    advance(0.2s);
    client->unsubscribe(*subscription);
    advance(10s);
    // The client stops waiting after a while, reports it and ends the subscription itself. The
    // server had removed the item all along.
    EXPECT_THAT(events, ElementsAre(testing::HasSubstr("has not been confirmed"), "unsubscribed"));
    EXPECT_THAT(server.push().items(), IsEmpty());
}

TEST_F(Push, AControlAnswerThatCannotBeReadIsLostAndNotARefusal)
{
    // These are answers without the expected fields, with a request number that is no number, or
    // that accept and refuse the same request. A client that believed a refusal in them would drop
    // the item for good.
    for (const char* damaged : {"ERROR", "REQERR,1", "REQERR,x,21,No", "REQOK,1\r\nREQERR,1,21,No", "REQOK,1"}) {
        client = std::make_shared<engine::PushClient>(owner, network);
        events.clear();
        open();
        server.answer("control.txt", damaged).once();
        subscribe("PLAYER.7");
        advance(10s);
        push("after");
        EXPECT_EQ(events.back(), "T after") << damaged;
        // The text of the refusals would reach the list through the refused handler, so its
        // absence shows that none was believed.
        EXPECT_THAT(events, Not(Contains("No"))) << damaged;
        EXPECT_THAT(server.push().items(), ElementsAre("PLAYER.7")) << damaged;
        client->close();
    }
}

TEST_F(Push, AWrongDigitInASubscriptionNumberNeverNamesTheOtherItem)
{
    std::vector<std::string> numbers;
    // Nothing is damaged here. The filter only reads the number out of each confirmation and
    // returns nothing, which leaves the line alone.
    damageLines(server, [&numbers](const std::string& line) -> std::optional<std::string> {
        if (line.starts_with("SUBOK,")) {
            numbers.push_back(engine::split(line, ",")[1]);
        }
        return std::nullopt;
    });
    openAndSubscribe();
    auto other = subscribe("PLAYER.8");
    advance(0.2s);
    ASSERT_EQ(numbers.size(), 2);

    // Every number that differs from the first item's in one digit names no item.
    std::vector<std::string> wrong;
    for (std::size_t position = 0; position < numbers[0].size(); ++position) {
        for (char digit = '0'; digit <= '9'; ++digit) {
            std::string number = numbers[0];
            // Puts in the new digit and looks at the old one in one step, so the number that did
            // not change is skipped. Each position gives nine wrong numbers.
            if (std::exchange(number[position], digit) != digit) {
                wrong.push_back(number);
            }
        }
    }
    // Items numbered 1 and 2 would fail, since one digit turns the first into the second, while 11
    // and 22 would pass. An update with one wrong digit then belongs to no item and is noticed,
    // instead of being handed to the other.
    EXPECT_THAT(wrong, Not(Contains(numbers[1])));
    EXPECT_THAT(numbers, Not(Contains(testing::AnyOfArray(wrong))));
}

TEST_F(Push, AnItemWhoseUpdatesKeepBeingRefusedIsSubscribedAfreshLessAndLessOften)
{
    openAndSubscribe();
    std::shared_ptr<engine::PushSubscription> held = subscribeRefusing("PLAYER.8");
    advance(0.2s);
    // Taken once both items are subscribed, so that the difference below holds only fresh
    // subscriptions.
    const int before = adds(server);
    for (int second = 0; second < 120; ++second) {
        server.push().publish({"8"}, "T", "unreadable");
        advance(1s);
    }
    // Once at once, then after 5, 10, 20, 40 and 80 seconds, up to two minutes.
    EXPECT_EQ(adds(server) - before, 5);

    // A readable update starts the count over, and the next refusal is mended at once. It brings every value, since
    // those that came with a refused one may be damage.
    server.push().publish({"8"}, "R", "readable");
    advance(0.2s);
    server.push().publish({"8"}, "T", "unreadable");
    advance(0.2s);
    // The five from before and one more, sent at once instead of after the long pause that was
    // still running.
    EXPECT_EQ(adds(server) - before, 6);
}

TEST_F(Push, AGoodUpdateOfAnotherKindDoesNotEndTheRefusalsOfAKind)
{
    openAndSubscribe();
    std::shared_ptr<engine::PushSubscription> held = subscribeRefusing("PLAYER.8", "contentType");
    advance(0.2s);
    const int before = adds(server);
    for (int second = 0; second < 120; ++second) {
        server.push().publish({"8"}, "T", "unreadable");
        server.push().publish({"8"}, "R", "readable");
        advance(1s);
    }
    EXPECT_EQ(adds(server) - before, 5);
    // The first subscription and each of the five fresh ones had an update refused, which makes
    // six, though about 120 were sent.
    EXPECT_EQ(held->refusalsInARow(), 6);

    // A readable update of the refused kind ends its count.
    server.push().publish({"8"}, "T", "readable");
    advance(0.2s);
    EXPECT_EQ(held->refusalsInARow(), 0);
}

/// A kind refused on two fresh subscriptions in a row, which then stops coming, no longer holds the item back once the
/// longest pause has gone by without it: a refusal of another kind counts from one.
TEST_F(Push, TheRefusalsOfAKindThatStopsComingLapse)
{
    openAndSubscribe();
    std::shared_ptr<engine::PushSubscription> held = subscribeRefusing("PLAYER.8", "contentType");
    advance(0.2s);
    for (int subscription = 0; subscription < 2; ++subscription) {
        server.push().publish({"8"}, "T", "unreadable");
        // Ten seconds outlast the first pauses, so the second refusal falls on a fresh
        // subscription and counts as another one.
        advance(10s);
    }
    EXPECT_EQ(held->refusalsInARow(), 2);
    advance(engine::PushSubscription::REFUSALS_LAPSE);
    EXPECT_EQ(held->refusalsInARow(), 0);

    const int before = adds(server);
    server.push().publish({"8"}, "S", "unreadable");
    advance(0.2s);
    EXPECT_EQ(held->refusalsInARow(), 1);
    // The fresh subscription came within 0.2 seconds, so no pause was left over from the earlier
    // kind.
    EXPECT_EQ(adds(server) - before, 1);
}

/// The count of a kind that the server sends again just after each fresh subscription never lapses, however long the
/// item waited for that subscription, so such a server costs a fresh subscription in each longest pause.
TEST_F(Push, TheRefusalsOfAKindSentAgainToEachFreshSubscriptionDoNotLapse)
{
    openAndSubscribe();
    std::shared_ptr<engine::PushSubscription> held = subscribeRefusing("PLAYER.8", "contentType");
    advance(0.2s);
    int seen = -1;
    std::optional<int> afterFiveMinutes;
    for (int second = 0; second < 900; ++second) {
        if (std::exchange(seen, adds(server)) != seen) {
            server.push().publish({"8"}, "T", "unreadable");
        }
        if (second == 300) {
            afterFiveMinutes = adds(server);
        }
        advance(1s);
    }
    // From second 300 to second 900 are ten minutes, so five fresh subscriptions mean one in two
    // minutes on average. The optional was filled inside the loop and can be read here.
    EXPECT_LE(adds(server) - *afterFiveMinutes, 5);
    EXPECT_GE(held->refusalsInARow(), 7);
}

TEST_F(Push, SeveralRefusedUpdatesOnOneSubscriptionCountAsOneRefusal)
{
    openAndSubscribe();
    std::shared_ptr<engine::PushSubscription> held = subscribeRefusing("PLAYER.8");
    advance(0.2s);
    const int before = adds(server);
    // Each update brings its type and body anew, so every one of them is handed over and refused, whichever
    // subscription it comes on.
    for (int update = 0; update < 480; ++update) {
        server.push().publish({"8"}, update % 2 == 0 ? "T" : "S", fmt::format("unreadable {}", update));
        advance(0.25s);
    }
    // The 480 updates at 0.25 seconds fill the same two minutes as one update in each second does
    // above, and lead to the same five. If each refused update counted, the pauses would grow much
    // faster and there would be fewer.
    EXPECT_EQ(adds(server) - before, 5);
}

}
}
