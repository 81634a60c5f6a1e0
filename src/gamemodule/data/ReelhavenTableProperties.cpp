#include "gamemodule/data/ReelhavenTableProperties.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/core/Range.hpp"
#include "engine/core/Text.hpp"
#include "gamemodule/data/Fields.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

namespace reelhaven {
namespace {

/// What each number among a table's properties may be, once it is read, both bounds included. Each range holds what the
/// readings give for a key that is missing and for a text that is no number (0 where a whole number is meant, NaN
/// otherwise, and 0 for an empty text), so that the server's defaults are no damage. A number outside its range is
/// damage, and its field keeps the value that it had. A whole number is cut toward zero before it is checked, as it is
/// read. A number that nothing in the game reads has no range: its damage harms nothing, and it would only have the
/// table asked for its properties again.
constexpr std::array RANGES{
    // Bets per line, which the ladder takes in the order given, falling or flat. A table without stakes has one step of
    // 0. The balance is held in whole chips up to 2^32, and 20 lines of a larger bet could never be paid.
    engine::Range{.field = "ALLOWED_UNIT_STAKES", .lowest = 0, .highest = 100'000'000},

    // A reel that must spin for more than a minute, or a show that waits for more than five, is no table's setting.
    // A spin time shorter than the reels' own stop leaves no wait: the reels stop as soon as the result is there,
    // however far below 0 the time lies.
    engine::Range{.field = "MILLIS_REEL_SPINNED", .lowest = std::numeric_limits<double>::lowest(), .highest = 60'000},
    engine::Range{
        .field = "MILLIS_REEL_SPINNED_BONUS", .lowest = std::numeric_limits<double>::lowest(), .highest = 60'000},
    engine::Range{.field = "MILLIS_BONUS_ROUND_COOLDOWN", .lowest = 0, .highest = 300'000},
    engine::Range{.field = "MILLIS_WHEEL_OF_FORTUNE_SETTLEMENT", .lowest = 0, .highest = 300'000},

    // A machine has a few dozen symbols. A code that names none of them shows no symbol, but one far beyond is no code
    // at all.
    engine::Range{.field = "WHEEL_SYMBOL", .lowest = 0, .highest = 999},
    engine::Range{.field = "REELS", .lowest = -999, .highest = 999},
    engine::Range{.field = "REELS_PHASE_2", .lowest = -999, .highest = 999},

    // What a line of up to five of a symbol pays, in bets per line. A count that is no number reads as 0.
    engine::Range{.field = "PAYOUTS symbol", .lowest = 0, .highest = 999},
    engine::Range{.field = "PAYOUTS number of symbols", .lowest = 0, .highest = 5},
    engine::Range{.field = "PAYOUTS payout", .lowest = 0, .highest = 1'000'000},

    // Each segment of a wheel is a multiple of the bank. A type with fewer multipliers than segments leaves the others
    // empty, and one without any is what a table sends that has no wheel.
    engine::Range{.field = "WHEEL_TYPE_MULTIPLIERS", .lowest = 0, .highest = MOST_WHEEL_MULTIPLIER},

    engine::Range{.field = "PRIZE_BALLS prize", .lowest = 0, .highest = 1'000'000'000},

    // The number of options of a round is the round's own, and what the table says of it is not read.
    engine::Range{.field = "BONUS_GAME_GAMES multiplier", .lowest = 0, .highest = 1'000'000},
};

/// How much of a long list is kept. A list is never refused for its length: what the game cannot use is cut. Where a
/// later row of a name replaces an earlier one, every row is read, and only names beyond the most are left out.
struct Most {
    /// Steps of the bet ladder, which the player walks one at a time.
    static constexpr std::size_t STAKES = 100;
    /// Every machine has five reels, and a strip beyond the fifth is on none of them.
    static constexpr std::size_t STRIPS = 5;
    static constexpr std::size_t PAYOUTS = 1'000;
    static constexpr std::size_t WHEEL_TYPES = 64;
    /// A wheel shows 32 segments.
    static constexpr std::size_t WHEEL_SEGMENTS = 32;
    static constexpr std::size_t ROWS = 64;
};

/// Found when the program is built, so that a field cannot be checked against a range that the table lacks.
consteval const engine::Range& rangeOf(std::string_view field)
{
    for (const engine::Range& range : RANGES) {
        if (range.field == field) {
            return range;
        }
    }
    throw "A field without a range";
}

/// A key that holds one number, and the range of the same name, or none where nothing in the game reads the number.
struct NumberReading {
    std::string_view key;
    const engine::Range* range = nullptr;
};

/// In the order of ReelhavenTableProperties::NumberKey. Nothing in the game reads the intro, the time to pick, the
/// multipliers or the joker, which only the log shows.
constexpr std::array NUMBER_KEYS{
    NumberReading{"MILLIS_REEL_SPINNED", &rangeOf("MILLIS_REEL_SPINNED")},
    NumberReading{"MILLIS_REEL_SPINNED_BONUS", &rangeOf("MILLIS_REEL_SPINNED_BONUS")},
    NumberReading{"MILLIS_BONUS_GAME_INTRO"},
    NumberReading{"MILLIS_BONUS_ROUND_COOLDOWN", &rangeOf("MILLIS_BONUS_ROUND_COOLDOWN")},
    NumberReading{"MAX_SELECT_LUCKY_POSITIONS_LENGTH_IN_MILLIS"},
    NumberReading{"MILLIS_WHEEL_OF_FORTUNE_SETTLEMENT", &rangeOf("MILLIS_WHEEL_OF_FORTUNE_SETTLEMENT")},
    NumberReading{"SCATTERED_BONUS_MULTIPLIER"},
    NumberReading{"UNLOCK_WHEEL_BONUS_MULTIPLIER"},
    NumberReading{"BONUS_MULTIPLIER"},
    NumberReading{"BONUS_MULTIPLIER_SECOND_PHASE"},
    NumberReading{"WHEEL_SYMBOL", &rangeOf("WHEEL_SYMBOL")},
    NumberReading{"JOKER_SYMBOL"},
};

/// Each stop shows the symbols at its place on the strip counted round the whole strip, so a strip is kept whole: one
/// cut short would show other symbols than the server's result. One longer than this is no table's strip, and damage.
constexpr std::size_t MOST_SYMBOLS_ON_A_STRIP = 20'000;

/// The number at a position of a row, if the range holds it. A field beyond the end of its row is no damage, and
/// neither is one that holds no number: both read as the server's default.
double amountOf(const engine::Range& range, const Fields& row, std::size_t position)
{
    return range.checkedIfNumber(row.amount(position));
}

/// The same for a whole number, which is cut toward zero before it is checked.
double wholeOf(const engine::Range& range, const Fields& row, std::size_t position)
{
    return range.checkedIfNumber(std::trunc(row.amount(position)));
}

std::vector<std::uint32_t> wholesOf(const engine::Range& range, const Fields& row, std::size_t first, std::size_t most)
{
    std::vector<std::uint32_t> values;
    for (std::size_t position = first; position < std::min(row.size(), first + most); ++position) {
        values.push_back(engine::toUint32(wholeOf(range, row, position)));
    }
    return values;
}

/// A missing value still makes one row, in which nothing is a number.
std::vector<Fields> rowsOf(const engine::Json& value, std::string_view separator = ",")
{
    return Fields(value.text(), "\t").rows(separator);
}

std::vector<Fields> optionalRowsOf(const engine::Json& value, std::string_view separator = ",")
{
    return value.truthy() ? rowsOf(value, separator) : std::vector<Fields>();
}

/// At most the first rows of a list.
std::span<const Fields> firstOf(const std::vector<Fields>& rows, std::size_t most)
{
    return std::span(rows).first(std::min(rows.size(), most));
}

/// The items' texts, joined.
template <typename Items, typename Text>
std::string joined(const Items& items, std::string_view separator, Text textOf)
{
    std::vector<std::string> texts;
    texts.reserve(std::size(items));
    for (const auto& item : items) {
        texts.push_back(textOf(item));
    }
    return engine::join(texts, separator);
}

std::string numberText(double value)
{
    return engine::numberToText(value);
}

template <typename Number>
std::string numbersText(const std::vector<Number>& numbers)
{
    return joined(numbers, ",", [](Number value) { return numberText(static_cast<double>(value)); });
}

std::string stripsText(const ReelSymbols& strips)
{
    return joined(strips, " / ", [](const auto& strip) { return numbersText(strip); });
}

std::vector<std::uint32_t> stakesOf(const engine::Json& value)
{
    const Fields steps(value.text(), ",");
    return wholesOf(rangeOf("ALLOWED_UNIT_STAKES"), steps, 0, Most::STAKES);
}

ReelSymbols stripsOf(const engine::Json& value, const engine::Range& code)
{
    ReelSymbols strips;
    const std::vector<Fields> rows = rowsOf(value);
    for (const Fields& row : firstOf(rows, Most::STRIPS)) {
        if (row.size() > MOST_SYMBOLS_ON_A_STRIP) {
            throw engine::OutOfRange(std::string(code.field), static_cast<double>(row.size()));
        }
        std::vector<std::int32_t>& strip = strips.emplace_back();
        for (std::size_t position = 0; position < row.size(); ++position) {
            strip.push_back(engine::toInt32(wholeOf(code, row, position)));
        }
    }
    return strips;
}

/// The rows of a list are entries of their own, and one that holds a number out of its range is damage to that row
/// alone: it is noted, and the row is read as none.
template <typename Read>
auto rowOf(const Fields& row, std::vector<DamagedTableProperty>& damage, const Read& read)
    -> std::optional<decltype(read(row))>
{
    try {
        return read(row);
    } catch (const engine::OutOfRange& error) {
        damage.push_back({.field = error.field(), .value = error.value()});
        return std::nullopt;
    }
}

Payout payoutIn(const Fields& row)
{
    return {.numSymbols = engine::toUint32(wholeOf(rangeOf("PAYOUTS number of symbols"), row, 1)),
            .symbolCode = engine::toUint32(wholeOf(rangeOf("PAYOUTS symbol"), row, 0)),
            .payoutAmount = amountOf(rangeOf("PAYOUTS payout"), row, 2)};
}

/// A damaged row keeps the row in its place among the last good ones, if there was one.
std::vector<Payout> payoutsOf(const engine::Json& value, const std::vector<Payout>* lastGood,
                              std::vector<DamagedTableProperty>& damage)
{
    std::vector<Payout> payouts;
    const std::vector<Fields> rows = rowsOf(value);
    const std::span<const Fields> kept = firstOf(rows, Most::PAYOUTS);
    for (std::size_t place = 0; place < kept.size(); ++place) {
        if (const auto payout = rowOf(kept[place], damage, payoutIn)) {
            payouts.push_back(*payout);
        } else if (lastGood && place < lastGood->size()) {
            payouts.push_back((*lastGood)[place]);
        }
    }
    return payouts;
}

/// The wheel shows the last record of its type, so a later row of a type takes the place of an earlier one. A damaged
/// row keeps the type's last good record, if there was one.
std::vector<BonusWheelType> wheelTypesOf(const engine::Json& value, const std::vector<BonusWheelType>* lastGood,
                                         std::vector<DamagedTableProperty>& damage)
{
    std::vector<BonusWheelType> wheels;
    for (const Fields& row : rowsOf(value)) {
        const std::string type = row.text(0);
        auto wheel = rowOf(row, damage, [&type](const Fields& fields) {
            // More multipliers than segments are cut to the segments, as no segment would show them.
            return BonusWheelType{.type = type,
                                  .multipliers =
                                      wholesOf(rangeOf("WHEEL_TYPE_MULTIPLIERS"), fields, 1, Most::WHEEL_SEGMENTS)};
        });
        if (!wheel && lastGood) {
            const auto good = std::ranges::find(lastGood->rbegin(), lastGood->rend(), type, &BonusWheelType::type);
            if (good != lastGood->rend()) {
                wheel = *good;
            }
        }
        if (!wheel) {
            continue;
        }
        if (const auto same = std::ranges::find(wheels, type, &BonusWheelType::type); same != wheels.end()) {
            *same = std::move(*wheel);
        } else if (wheels.size() < Most::WHEEL_TYPES) {
            wheels.push_back(std::move(*wheel));
        }
    }
    return wheels;
}

/// Entries by name, where a later row of a name replaces an earlier one. A damaged row keeps the name's last good
/// entry, if there was one.
template <typename Entry, typename Read>
std::map<std::string, Entry> entriesOf(const engine::Json& value, const std::map<std::string, Entry>* lastGood,
                                       std::vector<DamagedTableProperty>& damage, const Read& read)
{
    std::map<std::string, Entry> entries;
    for (const Fields& row : optionalRowsOf(value)) {
        const std::string name = row.text(0);
        std::optional<Entry> entry = rowOf(row, damage, read);
        if (!entry && lastGood && lastGood->contains(name)) {
            entry = lastGood->at(name);
        }
        if (entry && (entries.contains(name) || entries.size() < Most::ROWS)) {
            entries[name] = std::move(*entry);
        }
    }
    return entries;
}

double ballPrizeIn(const Fields& row)
{
    return rangeOf("PRIZE_BALLS prize").checked(row.leadingWhole(2));
}

CQBonusGameProperties bonusGameIn(const Fields& row)
{
    return {row.text(0), engine::toInt32(row.amount(1)), amountOf(rangeOf("BONUS_GAME_GAMES multiplier"), row, 2),
            amountOf(rangeOf("BONUS_GAME_GAMES multiplier"), row, 3)};
}

std::vector<std::vector<std::string>> roundsOf(const engine::Json& value)
{
    // The quest reads only the last round, asking whether a round type is among its names, so a long list keeps its
    // last rows and the last row keeps every name: one cut there would play a listed type as an earlier round. The
    // rows before it are only shown, and keep their first names. The reply that holds the field bounds its size.
    const std::vector<Fields> rows = optionalRowsOf(value, ":");
    const std::span<const Fields> kept = std::span(rows).last(std::min(rows.size(), Most::ROWS));
    std::vector<std::vector<std::string>> rounds;
    for (const Fields& row : kept) {
        std::vector<std::string> names = engine::split(row.texts().back(), ",");
        if (&row != &kept.back()) {
            names.resize(std::min(names.size(), Most::ROWS));
        }
        rounds.push_back(std::move(names));
    }
    return rounds;
}

}

template <typename Value, typename Read>
void ReelhavenTableProperties::take(std::string_view key, Value& field, const Value* lastGood, const Read& read)
{
    const engine::Json& value = _properties[key];
    const std::size_t damagedRows = _damage.size();
    try {
        field = read(value);
        _anyTaken = _anyTaken || !value.isNone();
        // A damaged row without a good one to keep is left out, and the table is asked for its properties again.
        _readsDamageAsMissing = _readsDamageAsMissing || (_damage.size() > damagedRows && !lastGood);
    } catch (const engine::OutOfRange& damage) {
        _damage.push_back({.field = damage.field(), .value = damage.value()});
        if (lastGood) {
            field = *lastGood;
        } else {
            _readsDamageAsMissing = true;
            field = read(engine::Json());
        }
    }
}

ReelhavenTableProperties::ReelhavenTableProperties(engine::Json properties, const ReelhavenTableProperties* lastGood)
    : _properties(std::move(properties))
{
    const auto goodOf = [lastGood](auto member) { return lastGood ? &(lastGood->*member) : nullptr; };

    for (std::size_t key = 0; key < NUMBER_KEYS.size(); ++key) {
        const bool whole = key >= WHEEL_SYMBOL;
        take(NUMBER_KEYS.at(key).key, _numbers.at(key), lastGood ? &lastGood->_numbers.at(key) : nullptr,
             [range = NUMBER_KEYS.at(key).range, whole](const engine::Json& value) {
                 const double number = engine::textToNumber(value.text());
                 const double read = whole ? std::trunc(number) : number;
                 return range ? range->checkedIfNumber(read) : read;
             });
    }
    take("ALLOWED_UNIT_STAKES", _allowedUnitStakes, goodOf(&ReelhavenTableProperties::_allowedUnitStakes), stakesOf);
    take("REELS", _reelSymbols, goodOf(&ReelhavenTableProperties::_reelSymbols),
         [](const engine::Json& value) { return stripsOf(value, rangeOf("REELS")); });
    take("REELS_PHASE_2", _reelSymbolsIn2ndPhase, goodOf(&ReelhavenTableProperties::_reelSymbolsIn2ndPhase),
         [](const engine::Json& value) { return stripsOf(value, rangeOf("REELS_PHASE_2")); });
    // The rows of these lists are entries of their own, each damaged or not by itself.
    const auto* goodPayouts = goodOf(&ReelhavenTableProperties::_payouts);
    take("PAYOUTS", _payouts, goodPayouts,
         [this, goodPayouts](const engine::Json& value) { return payoutsOf(value, goodPayouts, _damage); });
    const auto* goodWheels = goodOf(&ReelhavenTableProperties::_wheelTypes);
    take("WHEEL_TYPE_MULTIPLIERS", _wheelTypes, goodWheels,
         [this, goodWheels](const engine::Json& value) { return wheelTypesOf(value, goodWheels, _damage); });
    const auto* goodPrizes = goodOf(&ReelhavenTableProperties::_ballPrizes);
    take("PRIZE_BALLS", _ballPrizes, goodPrizes,
         [this, goodPrizes](const engine::Json& value) { return entriesOf(value, goodPrizes, _damage, ballPrizeIn); });
    const auto* goodGames = goodOf(&ReelhavenTableProperties::_bonusGameGames);
    take("BONUS_GAME_GAMES", _bonusGameGames, goodGames,
         [this, goodGames](const engine::Json& value) { return entriesOf(value, goodGames, _damage, bonusGameIn); });
    take("BONUS_GAME_GAMES_IN_ROUNDS", _bonusGameGamesInRounds,
         goodOf(&ReelhavenTableProperties::_bonusGameGamesInRounds), roundsOf);

    // A set in which every value is damage has nothing in it that the table can be shown by.
    _anyTaken = _anyTaken || !_properties["FAMILY"].isNone() || !_properties["USE_PHASE_2_REELS"].isNone();
    if (!_damage.empty() && !_anyTaken) {
        throw engine::OutOfRange(_damage.front().field, _damage.front().value);
    }
}

bool ReelhavenTableProperties::useDifferentReelSymbolsIn2ndPhase() const
{
    return _properties["USE_PHASE_2_REELS"].text() == "Yes";
}

std::uint32_t ReelhavenTableProperties::wheelSymbol() const
{
    return engine::toUint32(number(WHEEL_SYMBOL));
}

std::uint32_t ReelhavenTableProperties::jokerSymbol() const
{
    return engine::toUint32(number(JOKER_SYMBOL));
}

std::string ReelhavenTableProperties::toString() const
{
    std::string text = "ReelhavenTableProperties ";
    const auto add = [&text](std::string_view name, const std::string& value) {
        text.append("\n").append(name).append("=").append(value);
    };
    add("wheelTypeMultiplers", joined(_wheelTypes, " ", [](const BonusWheelType& wheel) {
            return wheel.type + ":" + numbersText(wheel.multipliers);
        }));
    add("allowedUnitStakes", numbersText(_allowedUnitStakes));
    add("scatterBonusMultiplier", numberText(scatterBonusMultiplier()));
    add("unlockWheelBonusMultiplier", numberText(unlockWheelBonusMultiplier()));
    add("bonusBankMultiplierPhase1", numberText(bonusBankMultiplierPhase1()));
    add("bonusBankMultiplierPhase2", numberText(bonusBankMultiplierPhase2()));
    add("payouts", joined(_payouts, " ", [](const Payout& payout) {
            return numberText(payout.symbolCode) + "x" + numberText(payout.numSymbols) + ":" +
                   numberText(payout.payoutAmount);
        }));
    add("minReelSpinTimeInPhase1", numberText(minReelSpinTimeInPhase1()));
    add("minReelSpinTimeInPhase2", numberText(minReelSpinTimeInPhase2()));
    add("reelSymbols", stripsText(_reelSymbols));
    add("reelSymbolsIn2ndPhase", stripsText(_reelSymbolsIn2ndPhase));
    add("useDifferentReelSymbolsIn2ndPhase", useDifferentReelSymbolsIn2ndPhase() ? "true" : "false");
    add("wheelSymbol", numberText(wheelSymbol()));
    add("jokerSymbol", numberText(jokerSymbol()));
    add("ballPrizes",
        joined(_ballPrizes, " ", [](const auto& prize) { return prize.first + ":" + numberText(prize.second); }));
    add("millisBonusGameIntro", numberText(millisBonusGameIntro()));
    add("millisBonusRoundCooldown", numberText(millisBonusRoundCooldown()));
    add("maxSelectLuckyPositionsLengthInMillis", numberText(maxSelectLuckyPositionsLengthInMillis()));
    add("millisWheelOfFortuneSettlement", numberText(millisWheelOfFortuneSettlement()));
    add("bonusGameGames", joined(_bonusGameGames, " ", [](const auto& entry) {
            const auto& [name, game] = entry;
            return name + ":" + numberText(game.numberOfOptions) + "," + numberText(game.losingMultiplier) + "," +
                   numberText(game.winningMultiplier);
        }));
    add("bonusGameGamesInRounds",
        joined(_bonusGameGamesInRounds, " / ", [](const auto& round) { return engine::join(round, ","); }));
    add("family", family().value_or(""));
    return text;
}

}
