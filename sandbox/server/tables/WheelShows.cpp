/*
 * Runs the bonus rounds that end at the wheel, from the choice of bonus players to the payments
 * and the start of the next game. `wheel` settles the wheel type and the stop once, and the
 * announcement, the number of edge winners and the payments all work from that one draw.
 * `spinWheel` takes the first bonus player as the star and the rest as edge winners, so the order
 * in which they are added decides the shares.
 */
#include "sandbox/server/tables/WheelShows.hpp"

#include "sandbox/server/players/Player.hpp"
#include "sandbox/server/tables/Wire.hpp"

#include <algorithm>

namespace sandbox {
namespace {

constexpr int STOPS_PER_SEGMENT = 3;
constexpr int STOPS_PER_SEAT = 8;
constexpr int STOP_COUNT = STOPS_PER_SEGMENT * WheelType::SEGMENTS;

constexpr engine::Seconds WHEEL_ROUND = 20.5s;
constexpr engine::Seconds PER_EDGE_WINNER = 2.5s;
constexpr engine::Seconds LUCKY_DIALS_REVEAL = 13.2s;
constexpr engine::Seconds LUCKY_DIALS_INTRODUCTION = 3.5s;
constexpr engine::Seconds CARNIVAL_INTRODUCTION = 13.7s;

}

WheelShow::WheelShow(Table& table)
    : Show(table)
{
}

std::size_t WheelShow::segmentAt(int stop, int seat)
{
    // Stop 5 and seat 1 give 5 + 8 = 13, and 13 / 3 is segment 4, if the wheel has more than 13
    // stops. The remainder carries a seat past the last stop round to the first.
    return static_cast<std::size_t>((stop + seat * STOPS_PER_SEAT) % STOP_COUNT / STOPS_PER_SEGMENT);
}

const WheelType& WheelShow::wheel()
{
    if (!_wheel) {
        // A wheel type fixed for the table goes before the draw, and a name that no wheel of the
        // machine has falls back to it.
        const auto fixed = std::ranges::find(machine().wheels, table().fixed.wheelType, &WheelType::name);
        _wheel = fixed == machine().wheels.end() ? &draw(machine().wheels) : &*fixed;
        _stop = table().fixed.wheelStop.value_or(random().below(STOP_COUNT));
    }
    return *_wheel;
}

void WheelShow::announceWheelType(std::size_t edgeWinners)
{
    const WheelType& type = wheel();
    feed().announceShowStep({"BonusWheelTypeSelected", type.name, edgeWinners, fieldsOf(type.multipliers), _stop});
}

void WheelShow::spinWheel(engine::Seconds introduction)
{
    beginBonus();
    const auto multiplierOf = [this](const BonusPlayer& winner) {
        return wheel().multipliers.at(segmentAt(_stop, winner.seat));
    };
    const auto payOut = [this](const BonusPlayer& winner, int multiplier) {
        const double total = toCents(winner.bank * multiplier);
        pay(winner, total);
        return joined({winner.bank, multiplier, total, winner.player->balance}, "\t");
    };

    const BonusPlayer& star = bonusPlayers().front();
    const auto edgeWinners = std::span(bonusPlayers()).subspan(1);
    // A star without edge winners gets the segment at their own seat. Otherwise the sum starts at
    // 0: edge multipliers of 3 and 5 give the star 8.
    int starMultiplier = edgeWinners.empty() ? multiplierOf(star) : 0;
    ChangeFeed::Fields edges;
    for (const BonusPlayer& winner : edgeWinners) {
        starMultiplier += multiplierOf(winner);
        edges.insert(edges.end(), {winner.seat, payOut(winner, multiplierOf(winner))});
    }

    // The edge winners are paid by now, but the star's fields stand before theirs.
    ChangeFeed::Fields change{"WheelOfFortuneSpun", _stop, payOut(star, starMultiplier)};
    change.insert(change.end(), edges.begin(), edges.end());
    feed().announceShowStep(change);
    startNextGameAfter(HOLD + introduction + WHEEL_ROUND + PER_EDGE_WINNER * static_cast<double>(edgeWinners.size()));
}

LuckyDialsShow::LuckyDialsShow(Table& table)
    : WheelShow(table)
{
}

engine::Seconds LuckyDialsShow::unlock(Seat&)
{
    announceWheelType(wheel().edgeWinners);
    return LUCKY_DIALS_REVEAL;
}

void LuckyDialsShow::qualify(Seat& star)
{
    std::vector<Seat*> collectors;
    for (Seat& seat : table().seats()) {
        if (&seat != &star && seat.bank > 0) {
            collectors.push_back(&seat);
        }
    }
    // Seats with equal scatters keep their order at the table. The `min` below keeps the list from
    // growing with null seats.
    std::ranges::stable_sort(collectors, std::greater(), &Seat::scatters);
    collectors.resize(std::min(collectors.size(), wheel().edgeWinners));

    addBonusPlayer(star);
    for (Seat* seat : collectors) {
        addBonusPlayer(*seat);
    }
    feed().announceShowStep({"ScatteredWheelsAchieved", star.number});
    spinWheel(LUCKY_DIALS_INTRODUCTION);
}

CarnivalShow::CarnivalShow(Table& table)
    : WheelShow(table)
{
}

void CarnivalShow::qualify(Seat& seat)
{
    seatAtWheel(seat, Table::SEAT_COUNT, [this] {
        announceWheelType(bonusPlayers().size() - 1);
        spinWheel(CARNIVAL_INTRODUCTION);
    });
}

}
