/*
 * Plays by drawing one weighted move after another until the time is up, with a short random pause
 * and a repaint after each. Moves reach the game through touches and keys, but some go round it to
 * the clock, the GPU or the server's tables. The choices made here come from `_random`, so adding
 * a move, changing a weight or drawing luck in another order changes what a seed plays. A game
 * that has closed is launched again before the next move.
 */
#include "tests/scenarios/monkey/Monkey.hpp"

#include "sandbox/server/tables/Tables.hpp"
#include "tests/scenarios/monkey/Chance.hpp"
#include "tests/scenarios/monkey/Wayfinding.hpp"
#include "tests/support/NodeSearch.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace monkey {
namespace {

using namespace engine;

constexpr Logger LOG("Monkey");

// One of these is not valid UTF-8, and others hold control characters or marks that look like
// formatting, so whatever receives typed text has to cope with them.
constexpr std::string_view TEXTS[]{
    "a",
    " ",
    "Mary Ann",
    "player@example.com",
    "reelhaven",
    "Ёжик в тумане",
    "中文😀👍🏽",
    "\u202Eصباح\u0301",
    "{0}{asset:fx_star}{asset:",
    "%s%n%00&=|\t\r\n\"<\\>",
    "\xFF\xC3",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

Stage& stage()
{
    return Stage::current();
}

}

// Keeps references to everything but the seed, so the game, runtime, clock and server must outlive
// the monkey.
Monkey::Monkey(std::uint64_t seed, testing_support::Game& game, testing_support::HeadlessRuntime& runtime,
               ManualClock& clock, sandbox::Server& server)
    : _random(seed)
    , _game(game)
    , _runtime(runtime)
    , _clock(clock)
    , _server(server)
{
}

void Monkey::playFor(Seconds time)
{
    // Weights count only against their sum, 458 here. A lot of 165 passes the first two moves (165
    // - 40 - 120 = 5) and lands on the third, since 5 is below 15.
    static constexpr Move<Monkey> MOVES[]{
        {"tap anywhere", 40, &Monkey::tapAnywhere},
        {"tap a control", 120, &Monkey::tapAControl},
        {"hammer a control", 15, &Monkey::hammerAControl},
        {"hold a control", 15, &Monkey::holdAControl},
        {"drag", 40, &Monkey::drag},
        {"touch and get interrupted", 8, &Monkey::touchAndGetInterrupted},
        {"type", 20, &Monkey::type},
        {"press a key", 15, &Monkey::pressAKey},
        {"spin", 60, &Monkey::spin},
        {"watch", 30, &Monkey::watch},
        {"move on", 60, &Monkey::moveOn},
        {"hurry the race", 20, &Monkey::hurryTheRace},
        {"go to the background", 4, &Monkey::goToTheBackground},
        {"lose the GPU", 4, &Monkey::loseTheGpu},
        {"stall", 6, &Monkey::stall},
        {"restart", 1, &Monkey::restart},
    };
    for (const Seconds end = now() + time; now() < end;) {
        const auto& move = drawMove<Monkey>(_random, MOVES);
        // Logged before the move is made, so that a crash leaves the name of its move as the last
        // one in the log.
        LOG.info(fmt::format("{:.2f} s: {}", now().count(), move.name));
        (this->*move.make)();
        // From 0.02 to 0.62 seconds; a share of 0.5 is squared and gives 0.17.
        _game.advance(someTime(_random, 0.6s));
        stage().paint();
        // Checked after the last move too, which keeps the promise that the game is left running.
        if (_game.exited() || showsFinalPopup(_game)) {
            restart();
        }
    }
}

void Monkey::tapAnywhere()
{
    _game.tapAt(anyPoint());
}

void Monkey::tapAControl()
{
    _game.tapAt(anyControl());
}

/// Several taps between two frames, before anything has had time to lock itself.
void Monkey::hammerAControl()
{
    // Both points are fixed before the first tap, so later taps land there even if the first has
    // changed the screen. No time is advanced between the two to five taps.
    const Point points[]{anyControl(), anyControl()};
    for (std::size_t taps = 2 + _random.below(4); taps > 0; --taps) {
        const Point point = anyOf(_random, points);
        _game.beginTouch(point);
        _game.endTouch(point);
    }
}

void Monkey::holdAControl()
{
    const Point point = anyControl();
    _game.beginTouch(point);
    _game.advance(someTime(_random, 3s));
    _game.endTouch(point);
}

void Monkey::drag()
{
    const Point start = anyControl();
    // A factor above 1 carries the drag past its target, and possibly off the screen: from x = 100
    // towards 300, a factor of 1.5 ends at 400.
    const Point way = (anyPoint() - start) * _random.between(0, 1.5);
    const std::size_t steps = 1 + _random.below(30);
    _game.beginTouch(start);
    for (std::size_t step = 1; step <= steps; ++step) {
        // Reckoned from the start each time rather than added up, so the last step falls exactly
        // where the touch ends.
        _game.moveTouch(start + way * (static_cast<double>(step) / static_cast<double>(steps)));
        _game.advance(Loop::FRAME);
    }
    _game.endTouch(start + way);
}

void Monkey::touchAndGetInterrupted()
{
    _game.beginTouch(anyControl());
    _game.advance(someTime(_random, 1s));
    _game.cancelTouch();
}

void Monkey::type()
{
    _game.type(anyOf(_random, TEXTS));
    if (_random.chance(0.5)) {
        _game.press(Key::Enter);
    }
}

void Monkey::pressAKey()
{
    using enum Key;
    constexpr Key KEYS[]{Other, Back, Enter, Backspace, Delete, Left, Right, Home, End};
    _game.press(anyOf(_random, KEYS));
}

void Monkey::spin()
{
    if (_game.canTap("spinButton")) {
        _game.hold("spinButton", _random.chance(0.2) ? 1.2s : 0.1s);
    }
}

void Monkey::watch()
{
    _game.advance(someTime(_random, 10s));
}

void Monkey::moveOn()
{
    stepTowardsATable(_game, _random);
}

void Monkey::hurryTheRace()
{
    for (const sandbox::Player& player : _server.players().all()) {
        if (sandbox::Table* table = player.house ? nullptr : _server.module<sandbox::Tables>().tableOf(player)) {
            sandbox::Seat& seat = table->seats()[_random.below(sandbox::Table::SEAT_COUNT)];
            // An empty seat gets nothing, and the player is checked again before each landing in
            // case the one before has emptied the seat.
            for (int spins = 0; spins < 4 && seat.player; ++spins) {
                table->landScatters(seat, 2);
            }
        }
    }
}

void Monkey::goToTheBackground()
{
    _game.deactivate();
    // One stay in ten may last up to two minutes, the others up to ten seconds.
    _game.advance(someTime(_random, _random.chance(0.1) ? 120s : 10s));
    _game.activate();
}

void Monkey::loseTheGpu()
{
    if (_random.chance(0.2)) {
        _runtime.gpu.surfaceError.emit(Gpu::CONTEXT_NOT_AVAILABLE);
    } else {
        _runtime.gpu.loseContext();
    }
}

void Monkey::stall()
{
    // Moves the clock alone, without advancing the game as `watch` does, so the time passes in one
    // jump with no frames in between.
    _clock.advance(someTime(_random, 8s));
}

void Monkey::restart()
{
    _game.stop();
    _game.advance(someTime(_random, 5s));
    _game.launch();
}

Point Monkey::anyPoint()
{
    // Drawn in a statement of its own, which fixes the order of the two draws and so the point
    // that a seed gives.
    const double x = _random.between(0, stage().width());
    return {x, _random.between(0, stage().height())};
}

/// Probes seldom hit a small button, so most touches go to something that is named like one.
Point Monkey::anyControl()
{
    constexpr int ATTEMPTS = 4;
    std::vector<std::string> names = testing_support::shownNames(stage());
    std::erase_if(names, [](const std::string& name) { return !contains(toLowerCase(name), "button"); });
    // Each attempt is made with a chance of 0.7, so at least three touches in ten go to `anyNode`.
    // The check for empty names comes first because `anyOf` needs something to choose from.
    for (int attempt = 0; attempt < ATTEMPTS && !names.empty() && _random.chance(0.7); ++attempt) {
        const auto nodes = testing_support::nodesAt(stage(), anyOf(_random, names));
        const auto point =
            nodes.empty() ? std::nullopt : testing_support::touchPointOf(stage(), *anyOf(_random, nodes));
        if (point) {
            return *point;
        }
    }
    return anyNode();
}

/// Each node that a few probes hit has the same chance, so that a large background does not take all the touches.
Point Monkey::anyNode()
{
    constexpr int PROBES = 40;
    std::vector<std::pair<const Node*, Point>> hits;
    for (int probe = 0; probe < PROBES; ++probe) {
        const Point point = anyPoint();
        const Node* node = &stage().nodeAt(point);
        if (std::ranges::none_of(hits, [node](const auto& hit) { return hit.first == node; })) {
            hits.emplace_back(node, point);
        }
    }
    // There is at least one hit, since `nodeAt` returns a node for any point and the first probe
    // finds the list empty.
    return anyOf(_random, hits).second;
}

}
