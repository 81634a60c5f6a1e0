/*
 * Collects the players' picks from three sources: the client, a delayed turn for house players and
 * the time limit. All of them end in record, which checks after each pick whether anybody may
 * still choose. The last pick closes the picking, and onDone runs after a pause.
 */
#include "sandbox/server/tables/PickShow.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Numbers.hpp"
#include "sandbox/server/players/Player.hpp"

#include <algorithm>

namespace sandbox {
namespace {

constexpr engine::Seconds HOUSE_THINKING = 4s;

/// Lets the last pick be seen before the result.
constexpr engine::Seconds SUSPENSE = 1.5s;

}

PickShow::PickShow(Table& table)
    : Show(table)
{
}

void PickShow::pick(const Seat& seat, double option)
{
    BonusPlayer* player = bonusPlayerAt(seat.number);
    // mayPick comes first since it makes sure that _picking is set. The range is checked before
    // the cast, and an option picked twice is ignored.
    if (player && mayPick(*player) && engine::checkedIndex(option, _picking->options) &&
        std::ranges::find(player->picks, option) == player->picks.end()) {
        record(*player, static_cast<int>(option));
    }
}

void PickShow::startPicking(const std::string& timeoutType, Picking picking)
{
    _picking = std::move(picking);
    _earliestFinish = engine::now() + _picking->introduction;
    feed().setTimeout(timeoutType, _picking->timeLimit);

    for (BonusPlayer* player : _picking->players) {
        player->picks.clear();
        if (player->player->house) {
            later(_picking->introduction + HOUSE_THINKING * random().next(), [this, player] { pickFor(*player); });
        }
    }
    _timeLimit = later(_picking->timeLimit, [this] {
        // A copy, because the last pick resets _picking while this loop runs.
        for (BonusPlayer* player : std::vector(_picking->players)) {
            pickFor(*player);
        }
    });
}

bool PickShow::mayPick(const BonusPlayer& player) const
{
    if (!_picking || std::ranges::find(_picking->players, &player) == _picking->players.end()) {
        return false;
    }
    return player.picks.size() <
           (&player == _picking->players.front() ? _picking->picksOfStar : _picking->picksOfOthers);
}

void PickShow::record(BonusPlayer& player, int option)
{
    player.picks.push_back(option);
    feed().announceShowStep({"LuckyPositionSelected", player.seat, option});
    finishIfAllHavePicked();
}

void PickShow::pickFor(BonusPlayer& player)
{
    // mayPick is asked again each time, as record can end the picking. An allowance above the
    // number of options would never be filled.
    while (mayPick(player)) {
        const auto option = static_cast<int>(random().below(_picking->options));
        if (std::ranges::find(player.picks, option) == player.picks.end()) {
            record(player, option);
        }
    }
}

void PickShow::finishIfAllHavePicked()
{
    if (std::ranges::any_of(_picking->players, [this](const BonusPlayer* player) { return mayPick(*player); })) {
        return;
    }
    _timeLimit.cancel();
    // With an introduction of 4.5 s and all picks in after 2 s, this waits 2.5 + 1.5 = 4 s; with
    // the last pick after 6 s, just 1.5 s.
    later(std::max(_earliestFinish - engine::now(), engine::Seconds::zero()) + SUSPENSE,
          [this, onDone = std::move(_picking->onDone)] {
              feed().clearTimeout();
              onDone();
          });
    // From here on picks are refused. onDone has been moved out already, and may start the next
    // picking.
    _picking.reset();
}

}
