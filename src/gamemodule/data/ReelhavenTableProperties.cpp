#include "gamemodule/data/ReelhavenTableProperties.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/core/Text.hpp"
#include "gamemodule/data/Fields.hpp"

namespace reelhaven {
namespace {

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

ReelSymbols stripsOf(const engine::Json& value)
{
    ReelSymbols strips;
    for (const Fields& row : rowsOf(value)) {
        strips.push_back(row.signedWholes());
    }
    return strips;
}

}

ReelhavenTableProperties::ReelhavenTableProperties(engine::Json properties)
    : _properties(std::move(properties))
    , _allowedUnitStakes(Fields(_properties["ALLOWED_UNIT_STAKES"].text(), ",").wholes())
    , _reelSymbols(stripsOf(_properties["REELS"]))
    , _reelSymbolsIn2ndPhase(stripsOf(_properties["REELS_PHASE_2"]))
{
    for (const Fields& row : rowsOf(_properties["PAYOUTS"])) {
        _payouts.push_back({.numSymbols = row.whole(1), .symbolCode = row.whole(0), .payoutAmount = row.amount(2)});
    }
    for (const Fields& row : rowsOf(_properties["WHEEL_TYPE_MULTIPLIERS"])) {
        _wheelTypes.push_back({.type = row.text(0), .multipliers = row.wholes(1)});
    }
    for (const Fields& row : optionalRowsOf(_properties["PRIZE_BALLS"])) {
        _ballPrizes[row.text(0)] = row.leadingWhole(2);
    }
    for (const Fields& row : optionalRowsOf(_properties["BONUS_GAME_GAMES"])) {
        _bonusGameGames[row.text(0)] = {row.text(0), row.signedWhole(1), row.amount(2), row.amount(3)};
    }
    for (const Fields& row : optionalRowsOf(_properties["BONUS_GAME_GAMES_IN_ROUNDS"], ":")) {
        _bonusGameGamesInRounds.push_back(engine::split(row.texts().back(), ","));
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
