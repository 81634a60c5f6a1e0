#include "engine/core/Numbers.hpp"
#include "engine/net/push/PushClient.hpp"
#include "engine/net/push/PushSubscription.hpp"
#include "sandbox/server/tables/Show.hpp"
#include "sandbox/server/tables/Tables.hpp"
#include "sandbox/server/testing/MemoryTransport.hpp"
#include "sandbox/server/testing/TestServer.hpp"
#include "tests/support/LoopTest.hpp"

namespace sandbox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

/// A player who only listens: the types of the changes that the table has sent, in order.
class Watcher {
public:
    Watcher(Server& server, Table& table)
        : player(server.players().create({.name = "Tab\tby"}))
        , _transport(server)
    {
        const auto item = std::make_shared<engine::PushSubscription>(
            PushItem{player.id, table.id()}.name(), std::vector<std::string>{"contentType", "body"}, "TABLE");
        item->confirmed.connect(_lifetime, [this, &table] {
            table.sendInitialStatus(player);
            table.join(player);
        });
        item->updated.connect(_lifetime,
                              [this](const engine::PushSubscription& update) { read(*update.value("body")); });
        _client->subscribe(item);
        _client->open({.server = "sandbox", .port = 80, .adapterSet = PushServer::ADAPTER_SET});
    }

    Player& player;
    std::vector<std::string> changes;
    double balance = 0;

private:
    void read(const std::string& body)
    {
        const auto lines = engine::split(engine::Json::parse(body)["changes"].text(), "\n");
        for (std::size_t i = 5; i < lines.size(); ++i) {
            balance = engine::textToNumber(lines[1]);
            changes.push_back(engine::split(lines[i], "\t").at(1));
        }
    }

    MemoryTransport _transport;
    engine::Lifetime _lifetime;
    std::shared_ptr<engine::PushClient> _client = std::make_shared<engine::PushClient>(_lifetime, _transport);
};

struct SlotTables : testing_support::LoopTest {
    Table& tableFor(Family family) { return server.module<Tables>().tableFor(family); }

    TestServer server;
};

TEST(Spins, PayTheBestRunOfEachLineAndListScattersInReadingOrder)
{
    const Strips strips{{{WILD, 7, SCATTER}, {WILD, 7, 8}, {WILD, 9, 8}, {SCATTER, 9, 8}, {9, 9, 8}}};
    const Spin spin = Spin::at({0, 0, 0, 3, 0}, strips, {{7, {5, 20, 70}}, {9, {3, 12, 40}}});

    const auto payOn = [&](std::size_t line) {
        const auto win = std::ranges::find(spin.wins, line, &Spin::LineWin::line);
        return win == spin.wins.end() ? 0 : win->pay;
    };
    EXPECT_EQ(payOn(0), 0) << "7 7 9 9 9 has no run of three from the left";
    EXPECT_EQ(payOn(1), 5) << "three wilds count as the best symbol, and stand for no scatter";
    EXPECT_EQ(payOn(19), 3) << "W W 9 8 9";
    ASSERT_EQ(spin.scatters.size(), 2U);
    EXPECT_EQ(spin.scatters[0].reel, 3U);
}

TEST_F(SlotTables, ABetIsToldToTheBettorAndOnlyItsScattersToTheOthers)
{
    Table& table = tableFor(Family::LuckyDials);
    table.setHouseSpinning(false);
    Watcher bettor(server, table);
    Watcher other(server, table);
    advance(1s);
    bettor.changes = other.changes = {};

    Seat& seat = *table.seatOf(bettor.player);
    table.landScatters(seat, 2);
    table.bet(bettor.player, 5, 20);
    table.bet(bettor.player, 3, 20);
    table.bet(bettor.player, 50000, 20);
    advance(1s);

    EXPECT_THAT(bettor.changes, ElementsAre("BetPlaced", "ReelsSpun", "WheelsCollected", "BS", "BetFailed"));
    EXPECT_THAT(other.changes, ElementsAre("WheelsCollected"));
    EXPECT_EQ(bettor.balance, Players::STARTING_BALANCE - 100 + 5 * seat.lastSpin.totalPay());
    EXPECT_EQ(seat.bank, 8);
}

TEST_F(SlotTables, EveryShowRunsToTheNextGameAndALateJoinerGetsItsStepsButNoBets)
{
    const std::pair<Family, std::vector<std::string>> shows[] = {
        {Family::LuckyDials, {"BonusWheelTypeSelected", "ScatteredWheelsAchieved", "WheelOfFortuneSpun"}},
        {Family::CarnivalLoops, {"WheelUnlocked", "SeatedAtWheel", "BonusWheelTypeSelected", "WheelOfFortuneSpun"}},
        {Family::CavernQuest, {"WheelUnlocked", "BonusGameStarted", "BonusRoundResults", "BonusGameResults"}},
        {Family::GummyFall, {"WheelUnlocked", "SeatedAtWheel", "SelectLuckyPositions", "GummyFallBonusGameResults"}},
    };
    for (const auto& [family, steps] : shows) {
        Table& table = tableFor(family);
        Watcher star(server, table);
        advance(1s);
        Seat& seat = *table.seatOf(star.player);
        seat.scatters = SCATTERS_TO_UNLOCK - 1;
        for (const std::size_t scatters : {1, 3}) {
            table.landScatters(seat, scatters);
            table.bet(star.player, 10, 20);
            advance(4s);
        }
        const double balanceBefore = star.player.balance;

        Watcher late(server, table);
        advance(1s);
        EXPECT_THAT(late.changes, ElementsAre("GameStarted", "Players", steps.front(), "SeatJoined"));

        star.changes.erase(star.changes.begin());
        for (int second = 0; second < 150 && std::ranges::count(star.changes, "GameStarted") == 0; ++second) {
            advance(1s);
        }
        EXPECT_THAT(star.changes, IsSupersetOf(steps));
        EXPECT_THAT(star.changes, Contains("GameStarted"));
        EXPECT_THAT(late.changes, Not(Contains("BetPlaced")));
        EXPECT_GT(star.player.balance, balanceBefore);
        EXPECT_EQ(star.balance, star.player.balance);
        EXPECT_EQ(seat.bank, 0);
    }
}

TEST_F(SlotTables, AFullTableIsFollowedByANewOne)
{
    Table& first = tableFor(Family::GummyFall);
    while (first.hasFreeSeat()) {
        first.join(server.players().create({}));
    }
    EXPECT_NE(tableFor(Family::GummyFall).id(), first.id());
}

}
}
