#include "gamemodule/data/ReelhavenTableProperties.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/core/Range.hpp"
#include "engine/core/Text.hpp"
#include "gamemodule/data/Fields.hpp"

#include <algorithm>
#include <array>
#include <span>

namespace reelhaven {
namespace {

/// What each number among a table's properties may be, once it is read, both bounds included. A value outside its
/// range is damage, and the whole set is refused. A key that is missing, or a field beyond the end of its row, is no
/// damage: it reads as the server's default. The readings cut toward zero where a whole number is meant, so a bound is
/// on the number as sent.
constexpr std::array RANGES{
    // Bets per line. The balance is held in whole chips up to 2^32, and 20 lines of a larger bet could never be paid.
    engine::Range{.field = "ALLOWED_UNIT_STAKES", .lowest = 1, .highest = 100'000'000},
    engine::Range{.field = "ALLOWED_UNIT_STAKES steps", .lowest = 1, .highest = 100, .whole = true},
    // Each step is a larger bet than the one below it, as the plus button and the steps kept for new players count on:
    // on a falling ladder plus would lower the bet, and on a flat one it would do nothing.
    engine::Range{.field = "ALLOWED_UNIT_STAKES rise", .lowest = 1, .highest = 100'000'000},

    // A reel that must spin for more than a minute, or a show that waits for more than five, is no table's setting.
    engine::Range{.field = "MILLIS_REEL_SPINNED", .lowest = 0, .highest = 60'000},
    engine::Range{.field = "MILLIS_REEL_SPINNED_BONUS", .lowest = 0, .highest = 60'000},
    engine::Range{.field = "MILLIS_BONUS_GAME_INTRO", .lowest = 0, .highest = 300'000},
    engine::Range{.field = "MILLIS_BONUS_ROUND_COOLDOWN", .lowest = 0, .highest = 300'000},
    engine::Range{.field = "MAX_SELECT_LUCKY_POSITIONS_LENGTH_IN_MILLIS", .lowest = 0, .highest = 300'000},
    engine::Range{.field = "MILLIS_WHEEL_OF_FORTUNE_SETTLEMENT", .lowest = 0, .highest = 300'000},

    // Shares of a bet or a bank.
    engine::Range{.field = "SCATTERED_BONUS_MULTIPLIER", .lowest = 0, .highest = 1'000},
    engine::Range{.field = "UNLOCK_WHEEL_BONUS_MULTIPLIER", .lowest = 0, .highest = 1'000},
    engine::Range{.field = "BONUS_MULTIPLIER", .lowest = 0, .highest = 1'000},
    engine::Range{.field = "BONUS_MULTIPLIER_SECOND_PHASE", .lowest = 0, .highest = 1'000},

    // A machine has a few dozen symbols. A code names no symbol outside them, but one far beyond is no code at all.
    engine::Range{.field = "WHEEL_SYMBOL", .lowest = 0, .highest = 999},
    engine::Range{.field = "JOKER_SYMBOL", .lowest = 0, .highest = 999},
    // Every machine has five reels, each spinning its own strip: with any other number of strips a reel would be left
    // without one, or a strip would be on no reel.
    engine::Range{.field = "REELS", .lowest = -999, .highest = 999},
    engine::Range{.field = "REELS strips", .lowest = 5, .highest = 5, .whole = true},
    engine::Range{.field = "REELS strip length", .lowest = 1, .highest = 1'000, .whole = true},
    engine::Range{.field = "REELS_PHASE_2", .lowest = -999, .highest = 999},
    engine::Range{.field = "REELS_PHASE_2 strips", .lowest = 5, .highest = 5, .whole = true},
    engine::Range{.field = "REELS_PHASE_2 strip length", .lowest = 1, .highest = 1'000, .whole = true},

    // What a line of up to five of a symbol pays, in bets per line.
    engine::Range{.field = "PAYOUTS rows", .lowest = 1, .highest = 1'000, .whole = true},
    engine::Range{.field = "PAYOUTS symbol", .lowest = 0, .highest = 999},
    engine::Range{.field = "PAYOUTS number of symbols", .lowest = 1, .highest = 5},
    engine::Range{.field = "PAYOUTS payout", .lowest = 0, .highest = 1'000'000},

    // A wheel has 32 segments, each a multiple of the bank, and a type gives one multiplier to each: with fewer some
    // segments would show nothing, and more would never be shown.
    engine::Range{.field = "WHEEL_TYPE_MULTIPLIERS rows", .lowest = 1, .highest = 16, .whole = true},
    engine::Range{.field = "WHEEL_TYPE_MULTIPLIERS segments", .lowest = 32, .highest = 32, .whole = true},
    engine::Range{.field = "WHEEL_TYPE_MULTIPLIERS", .lowest = 0, .highest = 1'000'000},

    engine::Range{.field = "PRIZE_BALLS rows", .lowest = 0, .highest = 64, .whole = true},
    engine::Range{.field = "PRIZE_BALLS prize", .lowest = 0, .highest = 1'000'000'000},

    // A round of the quest offers a few options side by side on one screen.
    engine::Range{.field = "BONUS_GAME_GAMES rows", .lowest = 0, .highest = 64, .whole = true},
    engine::Range{.field = "BONUS_GAME_GAMES options", .lowest = 1, .highest = 10},
    engine::Range{.field = "BONUS_GAME_GAMES multiplier", .lowest = 0, .highest = 1'000'000},
    engine::Range{.field = "BONUS_GAME_GAMES_IN_ROUNDS rows", .lowest = 0, .highest = 64, .whole = true},
    engine::Range{.field = "BONUS_GAME_GAMES_IN_ROUNDS games", .lowest = 0, .highest = 64, .whole = true},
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

/// Checks the numbers of one key against their ranges, if the key is there: a missing one reads as its default.
class Checks {
public:
    explicit Checks(const engine::Json& value)
        : _on(!value.isNone())
    {
    }

    std::size_t count(const engine::Range& range, std::size_t count) const
    {
        if (_on) {
            range.checked(static_cast<double>(count));
        }
        return count;
    }

    /// A field beyond the end of its row is no damage either.
    double amount(const engine::Range& range, const Fields& row, std::size_t position) const
    {
        const double value = row.amount(position);
        return _on && position < row.size() ? range.checked(value) : value;
    }

    std::uint32_t whole(const engine::Range& range, const Fields& row, std::size_t position) const
    {
        return engine::toUint32(amount(range, row, position));
    }

    std::vector<std::uint32_t> wholes(const engine::Range& range, const Fields& row, std::size_t first = 0) const
    {
        std::vector<std::uint32_t> values;
        for (std::size_t position = first; position < row.size(); ++position) {
            values.push_back(whole(range, row, position));
        }
        return values;
    }

private:
    bool _on;
};

/// A missing value still makes one row, in which nothing is a number.
std::vector<Fields> rowsOf(const engine::Json& value, std::string_view separator = ",")
{
    return Fields(value.text(), "\t").rows(separator);
}

std::vector<Fields> optionalRowsOf(const engine::Json& value, std::string_view separator = ",")
{
    return value.truthy() ? rowsOf(value, separator) : std::vector<Fields>();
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

std::string number(double value)
{
    return engine::numberToText(value);
}

template <typename Number>
std::string numbersText(const std::vector<Number>& numbers)
{
    return joined(numbers, ",", [](Number value) { return number(static_cast<double>(value)); });
}

std::string stripsText(const ReelSymbols& strips)
{
    return joined(strips, " / ", [](const auto& strip) { return numbersText(strip); });
}

struct StripRanges {
    const engine::Range& code;
    const engine::Range& strips;
    const engine::Range& length;
};

ReelSymbols stripsOf(const engine::Json& value, const StripRanges& ranges)
{
    const Checks checks(value);
    const std::vector<Fields> rows = rowsOf(value);
    ReelSymbols strips;
    for (const Fields& row : std::span(rows.begin(), checks.count(ranges.strips, rows.size()))) {
        checks.count(ranges.length, row.size());
        std::vector<std::int32_t>& strip = strips.emplace_back();
        for (std::size_t position = 0; position < row.size(); ++position) {
            strip.push_back(engine::toInt32(checks.amount(ranges.code, row, position)));
        }
    }
    return strips;
}

/// Throws OutOfRange for a value that the key holds, not for one that it lacks.
double checkedReal(const engine::Json& properties, std::string_view key, const engine::Range& range)
{
    const engine::Json& value = properties[key];
    const double number = engine::textToNumber(value.text());
    return value.isNone() ? number : range.checked(number);
}

/// The keys that hold one number, each with the range of the same name.
constexpr std::array NUMBER_KEYS{
    "MILLIS_REEL_SPINNED",
    "MILLIS_REEL_SPINNED_BONUS",
    "MILLIS_BONUS_GAME_INTRO",
    "MILLIS_BONUS_ROUND_COOLDOWN",
    "MAX_SELECT_LUCKY_POSITIONS_LENGTH_IN_MILLIS",
    "MILLIS_WHEEL_OF_FORTUNE_SETTLEMENT",
    "SCATTERED_BONUS_MULTIPLIER",
    "UNLOCK_WHEEL_BONUS_MULTIPLIER",
    "BONUS_MULTIPLIER",
    "BONUS_MULTIPLIER_SECOND_PHASE",
    "WHEEL_SYMBOL",
    "JOKER_SYMBOL",
};

consteval bool everyNumberKeyHasARange()
{
    for (const std::string_view key : NUMBER_KEYS) {
        static_cast<void>(rangeOf(key));
    }
    return true;
}
static_assert(everyNumberKeyHasARange());

const engine::Range& rangeOfKey(std::string_view key)
{
    return *std::ranges::find(RANGES, key, &engine::Range::field);
}

}

ReelhavenTableProperties::ReelhavenTableProperties(engine::Json properties)
    : _properties(std::move(properties))
{
    for (const std::string_view key : NUMBER_KEYS) {
        checkedReal(_properties, key, rangeOfKey(key));
    }

    // The stakes are checked even where the key is missing: its reading then is one step of 0, and a bet of nothing
    // reaches no table. Such a set, an empty one too, is refused like any other with a stake out of range.
    const Checks always(engine::Json::object());
    const Fields steps(_properties["ALLOWED_UNIT_STAKES"].text(), ",");
    _allowedUnitStakes = always.wholes(rangeOf("ALLOWED_UNIT_STAKES"), steps);
    always.count(rangeOf("ALLOWED_UNIT_STAKES steps"), steps.size());
    // The order is that of the stakes as read, so that "2.5,2" is as flat as the ladder that it makes.
    for (std::size_t step = 1; step < _allowedUnitStakes.size(); ++step) {
        rangeOf("ALLOWED_UNIT_STAKES rise")
            .checked(static_cast<double>(_allowedUnitStakes[step]) - static_cast<double>(_allowedUnitStakes[step - 1]));
    }

    _reelSymbols =
        stripsOf(_properties["REELS"], {rangeOf("REELS"), rangeOf("REELS strips"), rangeOf("REELS strip length")});
    _reelSymbolsIn2ndPhase =
        stripsOf(_properties["REELS_PHASE_2"],
                 {rangeOf("REELS_PHASE_2"), rangeOf("REELS_PHASE_2 strips"), rangeOf("REELS_PHASE_2 strip length")});

    const Checks payoutChecks(_properties["PAYOUTS"]);
    const std::vector<Fields> payouts = rowsOf(_properties["PAYOUTS"]);
    for (const Fields& row : std::span(payouts.begin(), payoutChecks.count(rangeOf("PAYOUTS rows"), payouts.size()))) {
        _payouts.push_back({.numSymbols = payoutChecks.whole(rangeOf("PAYOUTS number of symbols"), row, 1),
                            .symbolCode = payoutChecks.whole(rangeOf("PAYOUTS symbol"), row, 0),
                            .payoutAmount = payoutChecks.amount(rangeOf("PAYOUTS payout"), row, 2)});
    }

    const Checks wheelChecks(_properties["WHEEL_TYPE_MULTIPLIERS"]);
    const std::vector<Fields> wheels = rowsOf(_properties["WHEEL_TYPE_MULTIPLIERS"]);
    for (const Fields& row :
         std::span(wheels.begin(), wheelChecks.count(rangeOf("WHEEL_TYPE_MULTIPLIERS rows"), wheels.size()))) {
        wheelChecks.count(rangeOf("WHEEL_TYPE_MULTIPLIERS segments"), row.size() - 1);
        _wheelTypes.push_back(
            {.type = row.text(0), .multipliers = wheelChecks.wholes(rangeOf("WHEEL_TYPE_MULTIPLIERS"), row, 1)});
    }

    // The optional keys make no rows when they are missing, so what rows there are were sent.
    const Checks& sent = always;
    const std::vector<Fields> balls = optionalRowsOf(_properties["PRIZE_BALLS"]);
    for (const Fields& row : std::span(balls.begin(), sent.count(rangeOf("PRIZE_BALLS rows"), balls.size()))) {
        _ballPrizes[row.text(0)] = rangeOf("PRIZE_BALLS prize").checked(row.leadingWhole(2));
    }

    const std::vector<Fields> games = optionalRowsOf(_properties["BONUS_GAME_GAMES"]);
    for (const Fields& row : std::span(games.begin(), sent.count(rangeOf("BONUS_GAME_GAMES rows"), games.size()))) {
        _bonusGameGames[row.text(0)] = {row.text(0),
                                        engine::toInt32(sent.amount(rangeOf("BONUS_GAME_GAMES options"), row, 1)),
                                        sent.amount(rangeOf("BONUS_GAME_GAMES multiplier"), row, 2),
                                        sent.amount(rangeOf("BONUS_GAME_GAMES multiplier"), row, 3)};
    }

    const std::vector<Fields> rounds = optionalRowsOf(_properties["BONUS_GAME_GAMES_IN_ROUNDS"], ":");
    for (const Fields& row :
         std::span(rounds.begin(), sent.count(rangeOf("BONUS_GAME_GAMES_IN_ROUNDS rows"), rounds.size()))) {
        const std::vector<std::string> names = engine::split(row.texts().back(), ",");
        sent.count(rangeOf("BONUS_GAME_GAMES_IN_ROUNDS games"), names.size());
        _bonusGameGamesInRounds.push_back(names);
    }
}

bool ReelhavenTableProperties::useDifferentReelSymbolsIn2ndPhase() const
{
    return _properties["USE_PHASE_2_REELS"].text() == "Yes";
}

std::uint32_t ReelhavenTableProperties::wheelSymbol() const
{
    return engine::toUint32(real("WHEEL_SYMBOL"));
}

std::uint32_t ReelhavenTableProperties::jokerSymbol() const
{
    return engine::toUint32(real("JOKER_SYMBOL"));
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
    add("scatterBonusMultiplier", number(scatterBonusMultiplier()));
    add("unlockWheelBonusMultiplier", number(unlockWheelBonusMultiplier()));
    add("bonusBankMultiplierPhase1", number(bonusBankMultiplierPhase1()));
    add("bonusBankMultiplierPhase2", number(bonusBankMultiplierPhase2()));
    add("payouts", joined(_payouts, " ", [](const Payout& payout) {
            return number(payout.symbolCode) + "x" + number(payout.numSymbols) + ":" + number(payout.payoutAmount);
        }));
    add("minReelSpinTimeInPhase1", number(minReelSpinTimeInPhase1()));
    add("minReelSpinTimeInPhase2", number(minReelSpinTimeInPhase2()));
    add("reelSymbols", stripsText(_reelSymbols));
    add("reelSymbolsIn2ndPhase", stripsText(_reelSymbolsIn2ndPhase));
    add("useDifferentReelSymbolsIn2ndPhase", useDifferentReelSymbolsIn2ndPhase() ? "true" : "false");
    add("wheelSymbol", number(wheelSymbol()));
    add("jokerSymbol", number(jokerSymbol()));
    add("ballPrizes",
        joined(_ballPrizes, " ", [](const auto& prize) { return prize.first + ":" + number(prize.second); }));
    add("millisBonusGameIntro", number(millisBonusGameIntro()));
    add("millisBonusRoundCooldown", number(millisBonusRoundCooldown()));
    add("maxSelectLuckyPositionsLengthInMillis", number(maxSelectLuckyPositionsLengthInMillis()));
    add("millisWheelOfFortuneSettlement", number(millisWheelOfFortuneSettlement()));
    add("bonusGameGames", joined(_bonusGameGames, " ", [](const auto& entry) {
            const auto& [name, game] = entry;
            return name + ":" + number(game.numberOfOptions) + "," + number(game.losingMultiplier) + "," +
                   number(game.winningMultiplier);
        }));
    add("bonusGameGamesInRounds",
        joined(_bonusGameGamesInRounds, " / ", [](const auto& round) { return engine::join(round, ","); }));
    add("family", family().value_or(""));
    return text;
}

double ReelhavenTableProperties::real(std::string_view key) const
{
    return engine::textToNumber(_properties[key].text());
}

}
