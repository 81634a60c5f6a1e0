/*
 * Carries one game from the race through the interval and the contest to the bonus. A table hands
 * over a settled spin in afterSpin, which may end the race or offer the seat a place. The subclass
 * decides in qualify what a place means, and moves on with beginBonus. Timed steps go through
 * later, which ties them to the show's lifetime, so that end calls off those still pending.
 */
#include "sandbox/server/tables/Show.hpp"

#include "engine/core/Loop.hpp"
#include "sandbox/server/Server.hpp"
#include "sandbox/server/tables/BallShow.hpp"
#include "sandbox/server/tables/QuestShow.hpp"
#include "sandbox/server/tables/WheelShows.hpp"

#include <algorithm>
#include <cmath>

namespace sandbox {
namespace {

constexpr engine::Seconds UNLOCK_ANNOUNCEMENT = 4s;
constexpr engine::Seconds RACE_TO_SIT = 30s;

/// A client takes no bet during the announcement, so one that arrives this soon was made on the first strips.
constexpr engine::Seconds IN_FLIGHT = 3s;

}

std::shared_ptr<Show> Show::create(Table& table)
{
    switch (table.machine().family) {
    case Family::LuckyDials:
        return std::make_shared<LuckyDialsShow>(table);
    case Family::CarnivalLoops:
        return std::make_shared<CarnivalShow>(table);
    case Family::CavernQuest:
        return std::make_shared<QuestShow>(table);
    default:
        return std::make_shared<BallShow>(table);
    }
}

Show::Show(Table& table)
    : _table(table)
    , _random(table.server().random())
{
}

const Strips& Show::strips() const
{
    // The first strips outlast the race by 3 s. The second set applies from then on, even while
    // the interval is still running.
    return _stage == Stage::Race || engine::now() < _unlockTime + IN_FLIGHT ? machine().strips : machine().secondStrips;
}

double Show::bankShare() const
{
    return _stage == Stage::Race ? machine().bankShare : machine().secondBankShare;
}

void Show::afterSpin(Seat& seat)
{
    if (_stage == Stage::Race && seat.scatters >= SCATTERS_TO_UNLOCK) {
        _stage = Stage::Interval;
        _unlockTime = engine::now();
        // unlock runs here, before the pause starts, so the award is announced ahead of it. With
        // the base version the contest opens 5 s + 4 s = 9 s later.
        later(HOLD + unlock(seat), [this] {
            _stage = Stage::Contest;
            for (const auto& [qualified, player] : _earlyQualifiers) {
                // The seat may have been vacated or taken by somebody else during the interval, so
                // the place is offered only if the same player sits there now.
                if (qualified->player == player) {
                    offerPlace(*qualified);
                }
            }
        });
    } else if (seat.lastSpin.scatters.size() >= SCATTERS_TO_QUALIFY) {
        offerPlace(seat);
    }
}

double Show::toCents(double chips)
{
    return std::round(chips * 100) / 100;
}

void Show::credit(Player& player, double chips)
{
    if (!player.house) {
        Players::addChips(player, chips);
    }
}

engine::Seconds Show::unlock(Seat& winner)
{
    const double award = toCents(winner.bank * Machine::UNLOCK_SHARE);
    winner.bank = toCents(winner.bank + award);
    feed().announceShowStep({"WheelUnlocked", winner.player->id, award, winner.bank});
    return UNLOCK_ANNOUNCEMENT;
}

void Show::seatAtWheel(Seat& seat, std::size_t places, std::function<void()> closeRace)
{
    // The count before the addition is the newcomer's index: 0 for the star, whose arrival starts
    // the clock. Once the places are full, the seat is passed over silently.
    const std::size_t place = _bonusPlayers.size();
    if (place == places) {
        return;
    }
    addBonusPlayer(seat);
    feed().announceShowStep({"SeatedAtWheel", seat.number, place, 0, place == 0 ? "S" : "P"});
    if (place == 0) {
        feed().setTimeout("RaceToSit", RACE_TO_SIT);
        later(RACE_TO_SIT, std::move(closeRace));
    }
}

void Show::addBonusPlayer(Seat& seat)
{
    _bonusPlayers.push_back({.seat = seat.number, .player = seat.player, .bank = seat.bank});
}

Show::BonusPlayer* Show::bonusPlayerAt(int seat)
{
    const auto found = std::ranges::find(_bonusPlayers, seat, &BonusPlayer::seat);
    return found == _bonusPlayers.end() ? nullptr : &*found;
}

bool Show::hasLeft(const BonusPlayer& player)
{
    const Seat* seat = _table.seatOf(*player.player);
    return !seat || seat->number != player.seat;
}

void Show::pay(const BonusPlayer& player, double chips)
{
    credit(*player.player, chips);
    if (!player.player->house && hasLeft(player)) {
        _table.server().players().pushBalance(*player.player);
    }
}

void Show::beginBonus()
{
    _stage = Stage::Bonus;
    feed().clearTimeout();
    for (BonusPlayer& bonusPlayer : _bonusPlayers) {
        // The exchange empties the seat's bank, so the same chips cannot be taken twice. Whoever
        // has left keeps the bank noted when they got their place.
        if (Seat* seat = _table.seatOf(*bonusPlayer.player); seat && seat->number == bonusPlayer.seat) {
            bonusPlayer.bank = std::exchange(seat->bank, 0);
        }
    }
}

engine::Handle Show::later(engine::Seconds pause, std::function<void()> step)
{
    // The step may start the next game and so replace this show, which is why the feed is reached
    // through the table and not through this.
    return after(lifetime(), pause, [&table = _table, step = std::move(step)] {
        step();
        table.feed().flush();
    });
}

void Show::startNextGameAfter(engine::Seconds pause)
{
    later(pause, [this] { _table.startGame(); });
}

void Show::offerPlace(Seat& seat)
{
    if (_stage == Stage::Interval) {
        _earlyQualifiers.emplace_back(&seat, seat.player);
    } else if (_stage == Stage::Contest && !bonusPlayerAt(seat.number)) {
        qualify(seat);
    }
}

}
