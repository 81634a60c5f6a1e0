#include "engine/desktop/CurlTransport.hpp"
#include "engine/net/push/PushClient.hpp"
#include "sandbox/server/testing/TestServer.hpp"
#include "sandbox/sockets/SocketListener.hpp"
#include "tests/support/LoopTest.hpp"

#include <arpa/inet.h>
#include <unistd.h>

namespace sandbox {
namespace {

using testing::StartsWith;

class SandboxSockets : public testing_support::LoopTest {
protected:
    SandboxSockets() { listener.serve(server); }

    /// Gives the sockets real time, one slice for each frame.
    bool runUntil(const std::function<bool()>& done)
    {
        constexpr int MOST_FRAMES = 5000;
        for (int frame = 0; frame < MOST_FRAMES && !done(); ++frame) {
            listener.poll(2ms);
            advanceFrames(1);
        }
        return done();
    }

    Reply fetch(engine::HttpCall call)
    {
        Reply reply;
        const auto answered = curl.send(owner, std::move(call)).then(owner, [&](const Reply& got) { reply = got; });
        EXPECT_TRUE(runUntil([&] { return !answered.pending(); }));
        return reply;
    }

    /// Sends these bytes as they are, and gives the start of the answer.
    std::string sendRaw(const std::string& bytes)
    {
        const int peer = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(static_cast<std::uint16_t>(listener.port())),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(write(peer, bytes.data(), bytes.size()), std::ssize(bytes));
        shutdown(peer, SHUT_WR);
        std::string answer(64, '\0');
        runUntil([&] { return recv(peer, answer.data(), answer.size(), MSG_DONTWAIT | MSG_PEEK) > 0; });
        close(peer);
        return answer;
    }

    SocketListener listener{0};
    TestServer server{{.port = listener.port()}};
    engine::CurlTransport curl;
};

TEST_F(SandboxSockets, CurlRegistersAGuestAndHearsItsBalanceOnARestoredStream)
{
    const Reply registered = fetch({.method = "POST",
                                    .url = server.url() + "/api/1.1/registration/guest/create",
                                    .headers = {{"Content-Type", "application/x-www-form-urlencoded; charset=UTF-8"}},
                                    .body = "displayName=GUEST&emailAddress=a%40SLOTS.x&password=secret"});
    ASSERT_EQ(engine::Json::parse(registered.body)["sessionDetails"]["playerId"].text(), "1001");
    EXPECT_THAT(server.lastRequest("create").target, StartsWith("//api/"));

    std::vector<std::string> bodies;
    const auto subscription =
        std::make_shared<engine::PushSubscription>("PLAYER.1001", std::vector<std::string>{"body"}, "TABLE");
    subscription->updated.connect(owner, [&](const auto& update) { bodies.push_back(update.value("body").value()); });
    const auto client = std::make_shared<engine::PushClient>(owner, curl);
    client->open({.server = ServerOptions::HOST, .port = listener.port(), .adapterSet = PushServer::ADAPTER_SET});
    client->subscribe(subscription);
    const auto hears = [&](const char* body) { return runUntil([&] { return std::ranges::count(bodies, body) > 0; }); };
    ASSERT_TRUE(hears(R"({"balance":100000})"));

    server.player().balance = 42;
    server.dropStream();
    EXPECT_TRUE(hears(R"({"balance":42})"));

    client->close();
    EXPECT_TRUE(runUntil([&] { return server.push().sessionCount() == 0; }));
}

TEST_F(SandboxSockets, MalformedAndOversizedRequestsAreRefusedAndTheServerGoesOn)
{
    EXPECT_THAT(sendRaw("\x16\x03\x01 nonsense\r\n\r\n"), StartsWith("HTTP/1.1 400"));
    EXPECT_THAT(sendRaw("POST / HTTP/1.1\r\nContent-Length: 10\r\n\r\ncut"), StartsWith("HTTP/1.1 400"));
    EXPECT_THAT(sendRaw("POST / HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n"), StartsWith("HTTP/1.1 413"));
    EXPECT_THAT(sendRaw("GET /" + std::string(40'000, 'a') + " HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 413"));
    EXPECT_THAT(sendRaw("GET /%/%zz?%=&& HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 404"));
    EXPECT_EQ(fetch({.url = server.url() + "api/1.1/configuration/ANDROID/SLOTS/app"}).status, 200);
}

TEST(SandboxRequestReader, ARequestReadsTheSameWhereverItsBytesAreCut)
{
    const std::string bytes = "POST /api/1.1/x?a=1 HTTP/1.1\r\nHost: h\r\nContent-Length: 5\r\n\r\nb=2&c";
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        RequestReader reader;
        const auto first = reader.read(bytes.substr(0, cut));
        const auto outcome = first ? first : reader.read(bytes.substr(cut));
        ASSERT_TRUE(outcome) << cut;
        const auto& request = std::get<Request>(*outcome);
        EXPECT_EQ(request.target, "/api/1.1/x?a=1");
        EXPECT_EQ(request.body, "b=2&c") << cut;
        EXPECT_EQ(request.header("host"), "h");
    }
}

TEST(SandboxRequestReader, WhatEndsBeforeARequestIsWholeIsRefused)
{
    const std::pair<std::string, int> cases[] = {
        {"", status::BAD_REQUEST},
        {"GET / HTTP/1.1\r\nHost:", status::BAD_REQUEST},
        {"POST / HTTP/1.1\r\nContent-Length: 10\r\n\r\ncut", status::BAD_REQUEST},
        {"GET /" + std::string(RequestReader::MAX_HEADER_BYTES, 'a'), status::PAYLOAD_TOO_LARGE},
    };
    for (const auto& [bytes, expected] : cases) {
        RequestReader reader;
        const auto early = reader.read(bytes);
        const auto outcome = early ? *early : reader.end();
        ASSERT_TRUE(std::holds_alternative<Reply>(outcome)) << bytes;
        EXPECT_EQ(std::get<Reply>(outcome).status, expected) << bytes.substr(0, 40);
    }
}

}
}
