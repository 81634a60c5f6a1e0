/*
 * Runs a quest of three rounds for everybody seated: those who pick the trap drop out, and all are
 * paid at the end. The state is in _survivors, which shrinks, and _losers, which gains one list
 * with each finished round, so that its size is also the index of the round being played. Timers
 * and the picking's callback lead from startRound to finishRound and back until finishQuest.
 */
#include "sandbox/server/tables/QuestShow.hpp"

#include "sandbox/server/Server.hpp"
#include "sandbox/server/tables/Wire.hpp"

#include <algorithm>

namespace sandbox {
namespace {

constexpr int ROUND_COUNT = 3;
constexpr engine::Seconds QUEST_INTRODUCTION = 8s;
constexpr engine::Seconds ROUND_INTRODUCTION = 4.5s;
constexpr engine::Seconds TIME_TO_PICK = 12.5s;
constexpr engine::Seconds ROUND_OUTCOME = 5s;

template <typename Players>
std::string seatList(const Players& players)
{
    engine::Json::Array seats;
    for (const auto* player : players) {
        seats.emplace_back(player->seat);
    }
    return joined(seats, ",");
}

}

QuestShow::QuestShow(Table& table)
    : PickShow(table)
{
}

void QuestShow::beforeSettlement(Seat& seat)
{
    // The first to qualify is the star, also if the place is only given once the interval is over.
    if (stage() != Stage::Race && !_rewardedStar && seat.lastSpin.scatters.size() >= SCATTERS_TO_QUALIFY) {
        _rewardedStar = &seat;
        // A bank of 12.00 becomes 13.20, and _rewardedStar keeps that from happening twice.
        seat.bank = toCents(seat.bank * (1 + Machine::STAR_SHARE));
        feed().tell(*seat.player, {"ScatteredBonus", seat.bank});
    }
}

void QuestShow::end()
{
    // A client empties its bank at every start of a game on this machine.
    for (Seat& seat : table().seats()) {
        seat.bank = 0;
    }
    Show::end();
}

void QuestShow::qualify(Seat& star)
{
    // The star goes in first, since startRound names the front bonus player to the clients.
    addBonusPlayer(star);
    for (Seat& seat : table().seats()) {
        if (seat.player && &seat != &star) {
            addBonusPlayer(seat);
        }
    }
    beginBonus();
    for (BonusPlayer& player : bonusPlayers()) {
        _survivors.push_back(&player);
    }

    chooseRounds();
    engine::Json::Array names;
    for (const QuestRoundType* round : _rounds) {
        names.emplace_back(round->name);
    }
    feed().announceShowStep({"BonusGameStarted", star.number, joined(names, "|")});
    later(QUEST_INTRODUCTION, [this] { startRound(); });
}

void QuestShow::chooseRounds()
{
    const std::vector<std::string>& fixed = table().fixed.questRounds;
    for (int round = 1; round <= ROUND_COUNT; ++round) {
        std::vector<const QuestRoundType*> candidates;
        for (const QuestRoundType& type : machine().questRounds) {
            // A fixed list has to name a type of this machine for each of the three rounds,
            // whatever round the type belongs to. Without one, round one draws between Spikes and
            // Crocodile, for example.
            if (fixed.empty() ? type.round == round : type.name == fixed.at(round - 1)) {
                candidates.push_back(&type);
            }
        }
        _rounds.push_back(candidates.at(random().below(candidates.size())));
    }
}

void QuestShow::startRound()
{
    const QuestRoundType& round = *_rounds.at(_losers.size());
    std::vector<BonusPlayer*> out;
    for (const auto& losers : _losers) {
        out.insert(out.end(), losers.begin(), losers.end());
    }
    // Everybody has the default of one pick, star or not, so it does not matter who is at the
    // front once the star is out.
    startPicking("SelectLuckyPosition", {.players = _survivors,
                                         .options = round.options,
                                         .timeLimit = TIME_TO_PICK,
                                         .introduction = ROUND_INTRODUCTION,
                                         .onDone = [this] { finishRound(); }});
    // If seat 2 has dropped out of three, the last field reads 1,3|2.
    feed().announceShowStep(
        {"SelectLuckyPosition", round.name, bonusPlayers().front().seat, seatList(_survivors) + "|" + seatList(out)});
}

void QuestShow::finishRound()
{
    // This has to be read before a new list joins _losers, which moves the index on to the next
    // round.
    const QuestRoundType& round = *_rounds.at(_losers.size());
    std::deque<int>& fixed = table().fixed.losingOptions;
    const int trap = fixed.empty() ? static_cast<int>(random().below(round.options)) : fixed.front();
    if (!fixed.empty()) {
        fixed.pop_front();
    }

    // The picking ends only when each survivor has a pick, so there is a front.
    const auto isTrapped = [trap](const BonusPlayer* player) { return player->picks.front() == trap; };
    // A list is added even if nobody was trapped, since it counts the round. The trapped are
    // copied before they are erased.
    std::ranges::copy_if(_survivors, std::back_inserter(_losers.emplace_back()), isTrapped);
    std::erase_if(_survivors, isTrapped);
    feed().announceShowStep(
        {"BonusRoundResults", round.name, trap, seatList(_survivors) + "|" + seatList(_losers.back())});

    later(ROUND_OUTCOME,
          [this] { _survivors.empty() || _losers.size() == _rounds.size() ? finishQuest() : startRound(); });
}

void QuestShow::finishQuest()
{
    engine::Json::Array losers;
    for (std::size_t round = 0; round < _losers.size(); ++round) {
        // The list's index is the round of the fall: a bank of 4.00 pays 4 x 15 = 60.00 to
        // somebody who fell at Boulder.
        losers.emplace_back(payGroup(_losers[round], *_rounds[round], _rounds[round]->losingMultiplier));
    }
    // Survivors get the last round's winning multiplier. If nobody is left, the text is just the
    // name of that round.
    const std::string winners = payGroup(_survivors, *_rounds.back(), _rounds.back()->winningMultiplier);
    feed().announceShowStep({"BonusGameResults", joined(losers, "|"), winners});
    feed().flush();

    // Nothing else brings the win onto the screen of those still here.
    for (const BonusPlayer& player : bonusPlayers()) {
        if (!hasLeft(player)) {
            table().server().players().pushBalance(*player.player);
        }
    }
    startNextGameAfter(engine::Milliseconds(Machine::QUEST_COOLDOWN_MILLIS + Machine::SETTLEMENT_MILLIS));
}

std::string QuestShow::payGroup(const std::vector<BonusPlayer*>& players, const QuestRoundType& round, int multiplier)
{
    // Gives the round's name and then pairs of seat and winnings, such as Boulder,2:60.
    engine::Json::Array group{round.name};
    for (const BonusPlayer* player : players) {
        const double winnings = toCents(player->bank * multiplier);
        pay(*player, winnings);
        group.emplace_back(joined({player->seat, winnings}, ":"));
    }
    return joined(group, ",");
}

}
