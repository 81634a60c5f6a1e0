#include "engine/net/HttpTransport.hpp"
#include "tests/support/LoopTest.hpp"

namespace engine {
namespace {

/// Takes every exchange and never answers, which is all that the count needs.
class SilentTransport final : public HttpTransport {
    void start(HttpCall, std::shared_ptr<Exchange> exchange) override { _held.push_back(std::move(exchange)); }
    std::vector<std::shared_ptr<Exchange>> _held;
};

using HttpMeter = testing_support::LoopTest;

/// Exchanges begun at 0, 10, 20, 30 and 40 s: the minute before a moment holds those begun less than a minute before
/// it.
TEST_F(HttpMeter, TheCalmMinuteComesWhenEnoughOfTheExchangesHaveLeftIt)
{
    SilentTransport transport;
    EXPECT_EQ(transport.calmFrom(0), now());
    const Seconds first = now();
    for (int exchange = 0; exchange < 5; ++exchange) {
        transport.open(owner, HttpCall{.url = "http://server/a"}, [](const HttpEvent&) {});
        advance(10s);
    }
    EXPECT_EQ(transport.calmFrom(5), now());
    EXPECT_EQ(transport.calmFrom(4), first + 60s);
    EXPECT_EQ(transport.calmFrom(2), first + 20s + 60s);
    EXPECT_EQ(transport.calmFrom(0), first + 40s + 60s);
    advance(first + 60s - now());
    EXPECT_EQ(transport.calmFrom(4), now());
}

}
}
