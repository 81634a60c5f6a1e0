/*
 * Puts the HTTP client and the log viewer's connection through real exchanges over loopback, with
 * a server whose replies the tests write out byte for byte. On each frame the server takes a
 * connection if it has none and gathers what has arrived. A test typically waits for the request,
 * writes its reply and then hangs up or watches for the client to do so. The server works on the
 * test's own thread, so its sockets do not block and it moves on only while frames run.
 */
#include "engine/core/Text.hpp"
#include "engine/desktop/CurlTransport.hpp"
#include "engine/desktop/LogViewerConnection.hpp"
#include "tests/engine/desktop/RealTimeTest.hpp"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing_support::failsWith;

/// A loopback socket that the test works by hand, one connection at a time.
class RawServer {
public:
    RawServer()
    {
        // The port is left at zero, so the system picks a free one, and getsockname() reads back
        // which. The socket listens from here on, so a client can connect before the first poll().
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(_listener, 4);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~RawServer()
    {
        hangUp();
        close(_listener);
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    void poll()
    {
        if (_connection < 0) {
            // With nobody waiting this gives -1. The read below then fails as well, which counts
            // as nothing received.
            _connection = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK);
        }
        std::array<char, 4096> buffer{};
        const ssize_t count = read(_connection, buffer.data(), buffer.size());
        received.append(buffer.data(), std::max<ssize_t>(count, 0));
        // Only a read of 0 means that the client has closed; -1 also stands for no data yet. The
        // flag is set afresh at each poll, so it turns false again after hangUp().
        peerClosed = count == 0;
    }

    // Without MSG_NOSIGNAL, a write to a client that has already hung up would end the test
    // program by SIGPIPE.
    void write(std::string_view bytes) const { send(_connection, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Leaves -1 behind, so the next poll() can take a new connection, as the second request of a
    // redirect needs. A second call merely fails to close -1.
    void hangUp() { close(std::exchange(_connection, -1)); }

    int port = 0;
    std::string received;
    bool peerClosed = false;

private:
    int _listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int _connection = -1;
};

class NetworkTest : public testing_support::RealTimeTest {
protected:
    NetworkTest()
    {
        loop.framePhase.connect(owner, [this](Seconds) { server.poll(); });
    }

    // Waits for the blank line that ends the headers, not for a body, which is included only as
    // far as it has arrived. Taking the text out lets the next call wait for a new request.
    std::string awaitRequest()
    {
        pumpUntil([this] { return contains(server.received, "\r\n\r\n"); });
        return std::exchange(server.received, {});
    }

    // Hanging up ends a body that gives no length, and cuts short one that promised more.
    std::string answer(std::string_view reply)
    {
        std::string request = awaitRequest();
        server.write(reply);
        server.hangUp();
        return request;
    }

    RawServer server;
    CurlTransport http;
};

TEST_F(NetworkTest, RequestAndReplyTravelAsTheyAreWritten)
{
    // The double slash, the dots and the %20 must reach the server as they are, and the empty
    // header must be sent too.
    const auto promise = http.send(owner, {.method = "POST",
                                           .url = server.url("//api/../x?a=%20"),
                                           .headers = {{"O-Session", "key"}, {"Empty", ""}},
                                           .body = "1|Bet"});
    // The interim reply and its header must not show up in the result. Of the final headers, "b"
    // and "B" stay apart with their case and order kept, and "2: 3" is split only at the first
    // colon.
    EXPECT_THAT(answer("HTTP/1.1 100 Continue\r\nEarly: 1\r\n\r\n"
                       "HTTP/1.1 503 Busy\r\nb: 1\r\nA:\r\nB: 2: 3\r\n\r\nlater"),
                AllOf(StartsWith("POST //api/../x?a=%20 HTTP/1.1\r\n"), HasSubstr("\r\nO-Session: key\r\nEmpty:\r\n"),
                      EndsWith("\r\n\r\n1|Bet")));

    const HttpReply reply = await(promise);
    EXPECT_EQ(reply.status, 503);
    EXPECT_EQ(reply.headers, (HttpHeaders{{"b", "1"}, {"A", ""}, {"B", "2: 3"}}));
    EXPECT_EQ(reply.body, "later");
}

TEST_F(NetworkTest, ARedirectIsFollowedOnlyWhenAskedForAndNeverToAFile)
{
    const auto redirect = [](const std::string& target) {
        return "HTTP/1.1 302 Found\r\nConnection: close\r\nLocation: " + target + "\r\n\r\nmoved";
    };
    auto promise = http.send(owner, {.url = server.url("/a")});
    answer(redirect("/b"));
    EXPECT_EQ(await(promise).status, 302);

    promise = http.send(owner, {.url = server.url("/a"), .followRedirects = true});
    answer(redirect("/b"));
    // The first answer hung up, so the redirected request comes in on a new connection.
    EXPECT_THAT(answer("HTTP/1.1 200 OK\r\n\r\nhere"), StartsWith("GET /b "));
    EXPECT_EQ(await(promise).body, "here");

    promise = http.send(owner, {.url = server.url("/a"), .followRedirects = true});
    // Even with redirects allowed, a server must not be able to lead the client to a local file.
    answer(redirect("file:///etc/passwd"));
    EXPECT_THROW(await(promise), Error);
}

TEST_F(NetworkTest, AStreamArrivesPieceByPieceAndCancellingDropsTheConnection)
{
    std::vector<std::string> pieces;
    // Declared ahead of the call so that the listener can cancel the stream through it, from
    // inside the delivery of the second piece.
    Handle stream;
    stream = http.open(owner, {.url = server.url("/")}, [&](const HttpEvent& event) {
        if (const auto* chunk = std::get_if<HttpChunk>(&event)) {
            pieces.emplace_back(chunk->bytes);
        }
        if (pieces.size() == 2) {
            stream.cancel();
        }
    });
    awaitRequest();
    // Each chunk is its length in hex, a line break, the bytes and another line break. No chunk of
    // length 0 follows, so the reply stays open until the client drops it.
    server.write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\none\r\n");
    pumpUntil([&] { return !pieces.empty(); });
    server.write("3\r\ntwo\r\n");
    pumpUntil([&] { return server.peerClosed; });
    EXPECT_THAT(pieces, ElementsAre("one", "two"));
}

TEST_F(NetworkTest, AnExchangeThatHearsNothingForTooLongFailsAndIsHungUpOn)
{
    std::vector<std::string> heard;
    const Handle stream = http.open(owner, {.url = server.url("/")}, [&](const HttpEvent& event) {
        if (const auto* chunk = std::get_if<HttpChunk>(&event)) {
            heard.emplace_back(chunk->bytes);
        } else if (const auto* failure = std::get_if<HttpFailure>(&event)) {
            heard.push_back(failure->kind() == HttpFailure::Kind::Io ? "broken" : "refused");
        }
    });
    awaitRequest();
    server.write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\none\r\n");
    pumpUntil([&] { return !heard.empty(); });

    // Whatever arrives gives the server the whole interval again.
    advance(HttpTransport::IDLE_TIMEOUT - 1s);
    server.write("3\r\ntwo\r\n");
    pumpUntil([&] { return heard.size() == 2; });
    // Almost two intervals have now passed since the first piece; only the second one, in between,
    // kept the exchange alive.
    advance(HttpTransport::IDLE_TIMEOUT - 1s);
    EXPECT_THAT(heard, ElementsAre("one", "two"));

    // One second of the interval was left, so two are enough to pass it.
    advance(2s);
    EXPECT_THAT(heard, ElementsAre("one", "two", "broken"));
    pumpUntil([&] { return server.peerClosed; });
}

TEST_F(NetworkTest, AWholeReplyThatTricklesInFailsAtTheTotalLimitAndIsHungUpOnWhileAStreamGoesOn)
{
    // One byte a second, so that neither exchange ever falls silent.
    RawServer streamServer;
    loop.framePhase.connect(owner, [&](Seconds) { streamServer.poll(); });
    std::string streamed;
    bool streamFailed = false;
    const Handle stream = http.open(owner, {.url = streamServer.url("/")}, [&](const HttpEvent& event) {
        if (const auto* chunk = std::get_if<HttpChunk>(&event)) {
            streamed += chunk->bytes;
        }
        streamFailed = streamFailed || std::holds_alternative<HttpFailure>(event);
    });
    pumpUntil([&] { return contains(streamServer.received, "\r\n\r\n"); });
    streamServer.write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");

    int outcomes = 0;
    std::string failure;
    http.send(owner, {.url = server.url("/")})
        .then(
            owner, [&](const HttpReply&) { ++outcomes; },
            [&](const ErrorPtr& error) {
                ++outcomes;
                failure = error->message();
            });
    awaitRequest();
    // At one byte a second, the thousand promised here do not arrive before the total limit.
    server.write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n");

    const Seconds sent = loop.now();
    const auto trickle = [&] {
        server.write("x");
        streamServer.write("1\r\ny\r\n");
        // Waiting for the stream's byte before the clock moves on keeps a slow socket from looking
        // like silence.
        const std::size_t expected = streamed.size() + 1;
        pumpUntil([&] { return streamed.size() == expected; });
        advance(1s);
    };
    // The extra five seconds end the loop even if no limit takes effect, and the checks below then
    // fail.
    while (outcomes == 0 && loop.now() - sent < HttpTransport::TOTAL_LIMIT + 5s) {
        trickle();
    }
    EXPECT_EQ(outcomes, 1);
    EXPECT_GT(loop.now() - sent, HttpTransport::TOTAL_LIMIT - 1s);
    EXPECT_LT(loop.now() - sent, HttpTransport::TOTAL_LIMIT + 2s);
    // Three more seconds show that the failure is reported just once and that the stream outlasts
    // it.
    for (int second = 0; second < 3; ++second) {
        trickle();
    }
    EXPECT_EQ(outcomes, 1);
    EXPECT_THAT(failure, HasSubstr("too long to answer"));
    pumpUntil([&] { return server.peerClosed; });
    EXPECT_FALSE(streamFailed);
    EXPECT_TRUE(stream.active());
}

TEST_F(NetworkTest, BrokenExchangesFailWithoutQuotingTheQuery)
{
    const auto failsDiscreetly = testing::ThrowsMessage<Error>(Not(HasSubstr("secret")));
    // In turn: no reply at all, one that is not HTTP, and a body of 5 bytes where 9 were promised.
    for (const char* reply : {"", "nonsense", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nshort"}) {
        const auto promise = http.send(owner, {.url = server.url("/?session=secret")});
        answer(reply);
        EXPECT_THAT([&] { await(promise); }, failsDiscreetly) << reply;
    }
    // The temporary server is gone at the end of this statement, so nothing listens on its port
    // any more.
    const std::string closedPort = RawServer().url("/?session=secret");
    for (const std::string& url : {closedPort, std::string("http://[?secret"), std::string("file:///?secret")}) {
        EXPECT_THAT([&] { await(http.send(owner, {.url = url})); }, failsDiscreetly) << url;
    }
    // Sent as it is, this value would add a header B of its own.
    const HttpCall smuggling{.url = server.url("/"), .headers = {{"A", "1\r\nB: 2"}}};
    EXPECT_THAT([&] { await(http.send(owner, smuggling)); }, failsWith("line break"));
}

TEST_F(NetworkTest, TheLogViewerGetsWhatWasWrittenBeforeItWasConnected)
{
    LogViewerConnection viewer("localhost", server.port);
    // No frame has run yet, so the text has to wait for the connection and still arrive ahead of
    // "late".
    viewer.send("early\n");
    pumpUntil([&] { return !server.received.empty(); });
    viewer.send("late\n");
    pumpUntil([&] { return server.received == "early\nlate\n"; });

    // Writing to a viewer that has gone must not raise SIGPIPE.
    server.hangUp();
    // The first write after the hang-up may still succeed, since the other end answers it with a
    // reset only afterwards. Later ones, a frame apart, meet the broken connection.
    for (int i = 0; i < 5; ++i) {
        viewer.send("lost\n");
        advanceFrames(1);
    }
}

}
}
