/*
 * Settles bets for the seats and leaves the course of the game to the current show. A bet is
 * checked in bet, then spin takes the stake, collects scatter symbols into the seat's bank, pays
 * the lines and finally lets the show react. Messages gather in the feed and go out with flush, so
 * the places where it is called decide what a client receives together. startGame swaps in a new
 * show but leaves players and their banks where they are.
 */
#include "sandbox/server/tables/Table.hpp"

#include "engine/core/Loop.hpp"
#include "sandbox/server/Server.hpp"
#include "sandbox/server/tables/Show.hpp"
#include "sandbox/server/tables/Wire.hpp"

#include <algorithm>

namespace sandbox {
namespace {

/// A little slower than somebody on auto-spin, who so has a good chance in the race.
constexpr engine::Seconds HOUSE_PAUSE_SHORTEST = 3.5s;
constexpr engine::Seconds HOUSE_PAUSE_LONGEST = 7s;
constexpr std::array HOUSE_STAKES{5, 10, 20, 50};

constexpr double MOST_EXPERIENCE_PER_BET = 400;

/// In bets per line.
constexpr int MEDIUM_PAY = 40;
constexpr int BIG_PAY = 100;

const char* sizeClassOf(int pay)
{
    return pay >= BIG_PAY ? "B" : pay >= MEDIUM_PAY ? "M" : "L";
}

// Line wins are sent in chips, but their size class comes from bets per line and so does not
// depend on the stake. At stake 5, two lines paying 60 are 300 chips and "M" apiece, while their
// total of 120 makes the spin "B".
ChangeFeed::Fields settlement(const Spin& spin, double stake, double balance)
{
    if (spin.wins.empty()) {
        return {"BS", balance};
    }
    ChangeFeed::Fields lines;
    for (const Spin::LineWin& win : spin.wins) {
        lines.push_back(engine::Json::array({win.line, win.pay * stake, win.length, sizeClassOf(win.pay)}));
    }
    return {"BS", balance, sizeClassOf(spin.totalPay()), joined(lines, "|")};
}

/// A name must not be able to end its field or its line.
std::string fieldText(std::string name)
{
    // The parameter is unsigned because a plain char may be signed: the bytes of a non-ASCII
    // letter would then be negative, count as less than a space and be wiped out.
    std::ranges::replace_if(
        name, [](unsigned char c) { return c < ' '; }, ' ');
    return name;
}

double houseStakeAt(const Seat& seat)
{
    // The stake depends on the seat alone: seat 6 gives 6 % 4 = 2, and so 20.
    return HOUSE_STAKES[static_cast<std::size_t>(seat.number) % HOUSE_STAKES.size()];
}

bool isFree(const Seat& seat)
{
    return !seat.player && !seat.blocked;
}

}

Table::Table(Server& server, std::string id, const Machine& machine)
    : _server(server)
    , _id(std::move(id))
    , _machine(machine)
    , _feed(server.push(), _id, [this](const Player& player) { return seatOf(player) != nullptr; })
{
    for (std::size_t number = 0; number < SEAT_COUNT; ++number) {
        _seats[number].number = static_cast<int>(number);
    }
    startGame();
}

Table::~Table() = default;

Seat* Table::seatOf(const Player& player)
{
    const auto seat = std::ranges::find(_seats, &player, &Seat::player);
    return seat == _seats.end() ? nullptr : &*seat;
}

bool Table::hasFreeSeat() const
{
    return std::ranges::any_of(_seats, isFree);
}

void Table::sendInitialStatus(const Player& player)
{
    ChangeFeed::Fields players{"Players", std::ranges::count_if(_seats, &Seat::player)};
    for (const Seat& seat : _seats) {
        if (seat.player) {
            players.insert(players.end(),
                           {seat.number, seat.player->id, fieldText(seat.player->name), seat.scatters, seat.bank});
        }
    }
    engine::Json properties = _machine.properties();
    if (!propertyChanges.empty()) {
        properties.set(propertyChanges.front().first, propertyChanges.front().second);
        propertyChanges.pop_front();
    }
    _feed.sendInitialStatus(player, properties, players);
}

void Table::join(Player& player)
{
    if (seatOf(player)) {
        _feed.sendError(player, "Unable to join, you are already playing");
        return;
    }
    if (!hasFreeSeat()) {
        _feed.sendError(player, "Unable to join, the table is full");
        return;
    }

    // Spread around the table, so that the winners are spread around the wheel.
    std::size_t number = 2;
    // 4 and 11 have no common factor, so the steps reach every seat before they repeat: 2, 6, 10,
    // 3, 7, 0, 4, 8, 1, 5, 9. The check for a free seat above is what guarantees that the loop
    // ends.
    while (!isFree(_seats[number])) {
        number = (number + 4) % SEAT_COUNT;
    }
    Seat& seat = _seats[number];
    seat.player = &player;
    // A house player may sit at several tables and keeps the location of the first; anybody else's
    // follows them here.
    if (!player.house || !player.location) {
        player.location = Location{_id, _machine.title, _machine.familyName};
        _server.players().moved.emit(player);
    }
    if (player.house) {
        scheduleHouseSpin(seat);
    }
    _feed.announce({"SeatJoined", seat.number, player.id, fieldText(player.name)});
    _feed.flush();
}

void Table::leave(Player& player)
{
    // The client is on its way to the lobby, and would take its own "SeatLeft" for a kick.
    _feed.removeWatcher(player);
    if (const Seat* seat = seatOf(player)) {
        vacate(player, {"SeatLeft", seat->number, 0});
    }
}

void Table::kick(Player& player)
{
    if (const Seat* seat = seatOf(player)) {
        // Unlike in leave, the player is still a watcher while this is announced and flushed, so
        // their client learns of the kick.
        vacate(player, {"SeatKicked", seat->number});
    }
    _feed.removeWatcher(player);
}

void Table::bet(Player& player, double stake, double lines)
{
    Seat* seat = seatOf(player);
    // A NaN equals nothing, so a stake or line count that is not a number is refused here, before
    // it can reach the balance check, where it would compare as affordable.
    if (!seat || lines != LINE_COUNT || std::ranges::find(Machine::STAKES, stake) == Machine::STAKES.end()) {
        _feed.sendError(player, "Unable to bet, betting is not allowed without a seat and a valid stake");
    } else if (_show->inBonus()) {
        _feed.sendError(player, "Unable to bet, betting is not allowed in the bonus game");
    } else if (player.balance < stake * lines) {
        _feed.tell(player, {"BetFailed"});
        _feed.flush();
    } else {
        spin(*seat, stake);
        _server.players().addExperience(player, std::min(stake * lines, MOST_EXPERIENCE_PER_BET));
    }
}

void Table::pick(Player& player, double option)
{
    if (const Seat* seat = seatOf(player)) {
        _show->pick(*seat, option);
        _feed.flush();
    }
}

void Table::startGame()
{
    // Scatter counts start afresh and blocked seats open up, but banks and any fixed stops carry
    // over into the next game.
    for (Seat& seat : _seats) {
        seat.scatters = 0;
        seat.blocked = false;
    }
    if (_show) {
        // It is usually the show's own last step that has called this.
        _show->end();
        // The assignment below drops the table's own reference. Handing the old show to the loop
        // keeps it from being destroyed while one of its steps is still running.
        engine::Loop::current().releaseLater(_show);
    }
    _show = Show::create(*this);
    _feed.startGame();
    _feed.flush();
}

// Draws at random instead of going through the combinations, so a very rare spin can end in the
// error even though the strips hold it. The result fits the strips of this moment; after a change
// of strips the same stops may show something else.
Stops Table::findStops(const std::function<bool(const Spin&)>& test)
{
    constexpr int MAX_TRIES = 200'000;
    for (int tries = 0; tries < MAX_TRIES; ++tries) {
        const Stops stops = randomStops();
        if (test(Spin::at(stops, _show->strips(), _machine.pays))) {
            return stops;
        }
    }
    throw engine::Error("The strips show no such spin");
}

void Table::landScatters(Seat& seat, std::size_t count)
{
    seat.fixedStops.push_back(findStops([count](const Spin& spin) { return spin.scatters.size() == count; }));
    if (seat.player && seat.player->house) {
        // This goes past bet and its checks, so it happens in any stage. It takes the front of the
        // queue, which is an older entry if one was waiting.
        spin(seat, houseStakeAt(seat));
    }
}

void Table::vacate(Player& player, const ChangeFeed::Fields& change)
{
    // The player must have a seat here; both callers look it up first.
    Seat& seat = *seatOf(player);
    // The pending callback would otherwise spin a seat that has no player.
    _houseSpins.at(seat.number).cancel();
    // Everything but the number is reset, including the bank and the fixed stops. With bonus
    // players already named, the seat stays blocked until startGame clears it.
    seat = {.number = seat.number, .blocked = _show->hasBonusPlayers()};
    // The location may name another table, as with a house player who sits at several, and then it
    // must stay.
    if (player.location && player.location->tableId == _id) {
        player.location.reset();
        _server.players().moved.emit(player);
    }
    _feed.announce(change);
    _feed.flush();
}

void Table::spin(Seat& seat, double stake)
{
    Player& player = *seat.player;
    const double totalBet = stake * LINE_COUNT;
    // The result is fixed before the show can react, so the spin that ends the race is still
    // judged on the strips it was made on.
    seat.lastSpin =
        Spin::at(seat.fixedStops.empty() ? randomStops() : seat.fixedStops.front(), _show->strips(), _machine.pays);
    if (!seat.fixedStops.empty()) {
        seat.fixedStops.pop_front();
    }

    Show::credit(player, -totalBet);
    _feed.tell(player, {"BetPlaced", stake, LINE_COUNT, player.balance});
    _feed.tell(player, {"ReelsSpun", joined(fieldsOf(seat.lastSpin.stops), "\t")});
    collectScatters(seat, totalBet);
    // This comes after the stake is taken and before the balance is read for the settlement, so
    // chips that the show credits to the player here are part of the balance sent.
    _show->beforeSettlement(seat);
    Show::credit(player, seat.lastSpin.totalPay() * stake);
    _feed.tell(player, settlement(seat.lastSpin, stake, player.balance));
    // Sends the settlement ahead of whatever the show announces about this spin.
    _feed.flush();

    _show->afterSpin(seat);
    _feed.flush();
}

void Table::collectScatters(Seat& seat, double totalBet)
{
    if (seat.lastSpin.scatters.empty()) {
        return;
    }
    ChangeFeed::Fields wheels{"WheelsCollected", seat.number};
    ChangeFeed::Fields symbols;
    for (const auto& [reel, row, isDouble] : seat.lastSpin.scatters) {
        // A double symbol is worth twice as much but counts as one scatter. With a total bet of
        // 100 and a share of 0.05, a single adds 5 and a double 10.
        const double value = Show::toCents(totalBet * _show->bankShare() * (isDouble ? 2 : 1));
        seat.bank = Show::toCents(seat.bank + value);
        // Braced lists are evaluated from left to right, so each entry carries the count and bank
        // as they stood after that symbol.
        wheels.insert(wheels.end(), {++seat.scatters, seat.bank, reel, row});
        symbols.insert(symbols.end(), {isDouble ? "D" : "S", value});
    }
    if (_machine.wheels.empty()) {
        _feed.announce({"BonusSymbolsCollected", seat.number, seat.bank, seat.scatters, joined(symbols, "\t")});
    } else {
        _feed.announce(wheels);
    }
}

void Table::scheduleHouseSpin(Seat& seat)
{
    const engine::Seconds pause(_server.random().between(HOUSE_PAUSE_SHORTEST.count(), HOUSE_PAUSE_LONGEST.count()));
    _houseSpins.at(seat.number) = after(lifetime(), pause, [this, &seat] {
        // Scheduling the next spin first keeps the chain going when this one is skipped, and
        // leaves vacate a current handle to cancel. The reference to the seat stays good because
        // the seats are a fixed array in the table.
        scheduleHouseSpin(seat);
        if (_houseSpinning && _feed.hasWatchers() && _show->housePlays()) {
            spin(seat, houseStakeAt(seat));
        }
    });
}

Stops Table::randomStops()
{
    Stops stops{};
    for (std::size_t reel = 0; reel < REEL_COUNT; ++reel) {
        // Reels may differ in length, so the range is taken from the reel's own strip in the set
        // that applies now.
        stops[reel] = _server.random().below(_show->strips()[reel].size());
    }
    return stops;
}

}
