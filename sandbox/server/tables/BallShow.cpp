/*
 * Runs a bonus in which the players pick among six slots and each pick pays the ball that falls
 * there. Control passes through callbacks: qualifying hands on startSelection, the finished
 * picking calls drawBalls, and that schedules the next game. The picks stay in the bonus players,
 * where PickShow writes them and drawBalls reads them.
 */
#include "sandbox/server/tables/BallShow.hpp"

#include "sandbox/server/tables/Wire.hpp"

#include <algorithm>

namespace sandbox {
namespace {

constexpr std::size_t PLACES = 5;
constexpr int SLOT_COUNT = 6;
constexpr std::size_t PICKS_OF_STAR = 4;
constexpr std::size_t PICKS_OF_OTHERS = 3;
constexpr engine::Seconds MACHINE_INTRODUCTION = 1s;
constexpr engine::Seconds PER_BALL = 5s;
constexpr engine::Seconds RESULT_SCREEN = 5s;

}

BallShow::BallShow(Table& table)
    : PickShow(table)
{
}

void BallShow::qualify(Seat& seat)
{
    seatAtWheel(seat, PLACES, [this] { startSelection(); });
}

void BallShow::startSelection()
{
    beginBonus();
    std::vector<BonusPlayer*> players;
    engine::Json::Array entries;
    // The star is the bonus player that comes first: players is still empty then, so that entry
    // gets four picks and the others three, just as PickShow counts them.
    for (BonusPlayer& player : bonusPlayers()) {
        entries.push_back(engine::Json::array({player.seat, players.empty() ? PICKS_OF_STAR : PICKS_OF_OTHERS}));
        players.push_back(&player);
    }
    startPicking("SelectLuckyPositions", {.players = players,
                                          .options = SLOT_COUNT,
                                          .picksOfStar = PICKS_OF_STAR,
                                          .picksOfOthers = PICKS_OF_OTHERS,
                                          .timeLimit = engine::Milliseconds(Machine::BALL_PICK_MILLIS),
                                          .introduction = HOLD + MACHINE_INTRODUCTION,
                                          .onDone = [this] { drawBalls(); }});
    feed().announceShowStep({"SelectLuckyPositions", joined(entries, "|")});
}

void BallShow::drawBalls()
{
    const std::vector<std::string>& fixed = table().fixed.balls;
    std::vector<int> prizes;
    engine::Json::Array colours;
    for (std::size_t slot = 0; slot < SLOT_COUNT; ++slot) {
        // A fixed colour that no ball has falls through to a draw, and one colour can land in
        // several slots.
        const auto wanted =
            std::ranges::find(machine().balls, slot < fixed.size() ? fixed[slot] : "", &BallType::colour);
        const BallType& ball = wanted == machine().balls.end() ? draw(machine().balls) : *wanted;
        prizes.push_back(ball.prize);
        colours.emplace_back(ball.colour);
    }

    engine::Json::Array results;
    for (const BonusPlayer& player : bonusPlayers()) {
        double win = 0;
        for (const int slot : player.picks) {
            // With a bank of 2.50, slots holding blue, red and yellow pay 7.50 + 2.50 + 15.00 =
            // 25.00.
            win += toCents(player.bank * prizes.at(slot));
        }
        pay(player, win);
        table().seats().at(player.seat).lastDrawWin = win;
        results.emplace_back(joined({player.seat, player.bank, fieldsOf(player.picks)}, ":"));
    }
    feed().announceShowStep({"GummyFallBonusGameResults", colours, joined(results, "|")});
    // Six balls of 5 s and the result screen of 5 s make 35 s.
    startNextGameAfter(PER_BALL * SLOT_COUNT + RESULT_SCREEN);
}

}
