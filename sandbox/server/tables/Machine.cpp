/*
 * Looks up a machine and writes its rules as the named texts that a client reads. properties first
 * gathers numbers, lists and ready-made rows under their keys, then turns each value into text.
 * Tables have tabs between rows and commas between the fields of a row; the rows helpers build
 * them from a list and a function for one item.
 */
#include "sandbox/server/tables/Machine.hpp"

#include "sandbox/server/tables/Table.hpp"
#include "sandbox/server/tables/Wire.hpp"

#include <algorithm>
#include <map>

namespace sandbox {
namespace {

using engine::Json;

/// A list's text form has commas between its items, which is what a row wants.
template <typename Range, typename ToRow>
std::string rows(const Range& items, ToRow toRow)
{
    Json::Array all;
    for (const auto& item : items) {
        all.emplace_back(toRow(item));
    }
    return joined(all, "\t");
}

template <typename Range>
std::string rows(const Range& items)
{
    return rows(items, [](const auto& row) { return fieldsOf(row); });
}

// The index counts from three of a kind, so symbol 10 with amounts 60, 250 and 1000 gives the rows
// 10,3,60 and 10,4,250 and 10,5,1000.
std::string payoutRows(const std::vector<Pay>& pays)
{
    std::vector<std::array<int, 3>> all;
    for (const auto& [symbol, amounts] : pays) {
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            all.push_back({symbol, static_cast<int>(i) + 3, amounts[i]});
        }
    }
    return rows(all);
}

std::string questRoundRows(const std::vector<QuestRoundType>& types)
{
    // The map sorts by round and gathers the names that share one: the quest's types give
    // 1:Spikes,Crocodile then 2:Boulder then 3:Chalice,Tombs.
    std::map<int, Json> namesByRound;
    for (const QuestRoundType& type : types) {
        namesByRound[type.round].push(type.name);
    }
    return rows(namesByRound, [](const auto& round) { return joined({round.first, round.second}, ":"); });
}

}

const Machine& Machine::of(Family family)
{
    // The result is used unchecked, so every family needs its machine in all().
    return *std::ranges::find(all(), family, &Machine::family);
}

Json Machine::properties() const
{
    const Json values = Json::object({
        {"FAMILY", familyName},
        {"ALLOWED_UNIT_STAKES", fieldsOf(STAKES)},
        {"MAX_NUMBER_OF_PLAYERS", Table::SEAT_COUNT},
        {"REELS", rows(strips)},
        {"REELS_PHASE_2", rows(secondStrips)},
        {"USE_PHASE_2_REELS", strips == secondStrips ? "No" : "Yes"},
        {"LINES", rows(lines())},
        {"PAYOUTS", payoutRows(pays)},
        {"WHEEL_SYMBOL", SCATTER},
        {"JOKER_SYMBOL", WILD},
        {"NUMBER_OF_WHEELS_TO_COLLECT", SCATTERS_TO_UNLOCK},
        {"SCATTERED_WHEELS_REQUIRED", SCATTERS_TO_QUALIFY},
        {"BONUS_MULTIPLIER", bankShare},
        {"BONUS_MULTIPLIER_SECOND_PHASE", secondBankShare},
        {"UNLOCK_WHEEL_BONUS_MULTIPLIER", UNLOCK_SHARE},
        {"SCATTERED_BONUS_MULTIPLIER", STAR_SHARE},
        {"MILLIS_REEL_SPINNED", spinMillis},
        {"MILLIS_REEL_SPINNED_BONUS", secondSpinMillis},
        {"MILLIS_BONUS_ROUND_COOLDOWN", QUEST_COOLDOWN_MILLIS},
        {"MILLIS_WHEEL_OF_FORTUNE_SETTLEMENT", SETTLEMENT_MILLIS},
        {"MAX_SELECT_LUCKY_POSITIONS_LENGTH_IN_MILLIS", BALL_PICK_MILLIS},
        {"WHEEL_TYPE_MULTIPLIERS", rows(wheels,
                                        [](const WheelType& wheel) {
                                            // The multipliers follow the name as plain fields, so
                                            // FourWay's row starts FourWay,20,5,8,5,10.
                                            return Json::array({wheel.name, fieldsOf(wheel.multipliers)});
                                        })},
        {"PRIZE_BALLS", rows(balls,
                             [](const BallType& ball) {
                                 return Json::array({ball.colour, ball.weight, ball.prize});
                             })},
        {"BONUS_GAME_GAMES",
         rows(questRounds,
              [](const QuestRoundType& type) {
                  // The round is left out here and sent under the next key instead.
                  return Json::array({type.name, type.options, type.losingMultiplier, type.winningMultiplier});
              })},
        {"BONUS_GAME_GAMES_IN_ROUNDS", questRoundRows(questRounds)},
    });

    // A machine without wheels, balls or quest rounds has empty texts for them, and those keys are
    // left out altogether.
    Json texts = Json::object();
    for (const auto& [key, value] : values.members()) {
        if (std::string text = value.text(); !text.empty()) {
            texts.set(key, std::move(text));
        }
    }
    return texts;
}

}
