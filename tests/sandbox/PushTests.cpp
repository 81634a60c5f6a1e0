#include "engine/net/push/PushClient.hpp"
#include "sandbox/server/testing/MemoryTransport.hpp"
#include "sandbox/server/testing/TestServer.hpp"
#include "tests/support/LoopTest.hpp"

namespace sandbox {
namespace {

using engine::PushStatus;
using testing::ElementsAre;
using testing::IsEmpty;
using enum engine::PushStatus;

/// The engine's push client against the sandbox's push side.
class Push : public testing_support::LoopTest {
protected:
    void open(std::string adapterSet = PushServer::ADAPTER_SET)
    {
        client->statusChanged.connect(owner, [this](PushStatus status, PushStatus) { statuses.push_back(status); });
        client->errorOccurred.connect(owner,
                                      [this](const engine::PushError& error) { events.push_back(error.detail); });
        client->open({.server = "sandbox", .adapterSet = std::move(adapterSet), .retryTimeout = 2500ms});
        advance(0.2s);
    }

    std::shared_ptr<engine::PushSubscription> subscribe(std::string item)
    {
        auto subscription = std::make_shared<engine::PushSubscription>(
            std::move(item), std::vector<std::string>{"contentType", "body"}, "TABLE");
        subscription->updated.connect(owner, [this](const engine::PushSubscription& update) {
            events.push_back(update.value("contentType").value() + " " + update.value("body").value());
        });
        subscription->refused.connect(owner, [this](const std::string& reason) { events.push_back(reason); });
        subscription->unsubscribed.connect(owner, [this] { events.emplace_back("unsubscribed"); });
        client->subscribe(subscription);
        return subscription;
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

    void setSilent(bool silent)
    {
        server.push().forEachSession([=](PushSession& session) { session.setSilent(silent); });
    }

    TestServer server;
    MemoryTransport network{server};
    std::shared_ptr<engine::PushClient> client = std::make_shared<engine::PushClient>(owner, network);
    std::vector<PushStatus> statuses;
    std::vector<std::string> events;
};

TEST_F(Push, AnyBodySurvivesAStreamThatComesByteByByte)
{
    network.setChunkSize(1);
    openAndSubscribe();
    for (const char* body : {"a|b\r\n%41+", "", "#", "$", "^2", "^2"}) {
        push(body);
    }
    advance(60s);
    EXPECT_THAT(events, ElementsAre("T a|b\r\n%41+", "T ", "T #", "T $", "T ^2", "T ^2"));
    EXPECT_THAT(statuses, ElementsAre(Connecting, Streaming));
}

TEST_F(Push, AfterASilentAttemptTheClientPollsAndMissesNothingBetweenPolls)
{
    server.hang("create_session").once();
    openAndSubscribe();
    advance(7s);
    for (const char* body : {"1", "2", "3"}) {
        server.pushToPlayer("T", body);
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
    EXPECT_THAT(events, ElementsAre("T back"));

    server.fail("create_session");
    server.dropStream();
    advance(30s);
    EXPECT_THAT(statuses, ElementsAre(Connecting, Streaming, Connecting, Streaming, Connecting, Disconnected));
    EXPECT_EQ(server.count("create_session"), 3);
}

TEST_F(Push, SilenceIsAStallAndALongOneIsAFailure)
{
    openAndSubscribe();
    setSilent(true);
    advance(8s);
    setSilent(false);
    advance(0.2s);
    EXPECT_THAT(statuses, ElementsAre(Connecting, Streaming, Stalled, Streaming));

    statuses.clear();
    setSilent(true);
    advance(12s);
    EXPECT_THAT(statuses, ElementsAre(Stalled, Connecting, Streaming));
    EXPECT_THAT(server.push().items(), ElementsAre("PLAYER.7"));
}

TEST_F(Push, LostControlRequestsAreRepeatedAndRefusalsReported)
{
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
    server.repeat("control").once();
    server.dropStream();
    advance(3s);
    server.pushToPlayer("T", "after");
    advance(60s);
    EXPECT_THAT(events, ElementsAre("T after"));
}

TEST_F(Push, AnItemThatIsGivenUpBeforeItsConfirmationDoesNotStay)
{
    open();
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
        std::exchange(client, nullptr)->close();
    });
    advance(0.2s);
    setSilent(true);
    push("1");
    push("2");
    setSilent(false);
    advance(2s);
    EXPECT_THAT(events, ElementsAre("T 1"));
    EXPECT_EQ(server.push().sessionCount(), 0);
}

}
}
