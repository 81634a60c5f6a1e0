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

template <typename Number>
std::string numbersText(const std::vector<Number>& numbers)
{
    std::vector<std::string> texts;
    texts.reserve(numbers.size());
    for (const Number number : numbers) {
        texts.push_back(engine::numberToText(static_cast<double>(number)));
    }
    return engine::join(texts, ",");
}

std::string stripsText(const ReelSymbols& strips)
{
    std::vector<std::string> texts;
    for (const auto& strip : strips) {
        texts.push_back(numbersText(strip));
    }
    return engine::join(texts, " / ");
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
    const auto number = [](double value) { return engine::numberToText(value); };

    std::vector<std::string> wheels;
    wheels.reserve(_wheelTypes.size());
    for (const BonusWheelType& wheel : _wheelTypes) {
        wheels.push_back(wheel.type + ":" + numbersText(wheel.multipliers));
    }
    std::vector<std::string> payouts;
    payouts.reserve(_payouts.size());
    for (const Payout& payout : _payouts) {
        payouts.push_back(number(payout.symbolCode) + "x" + number(payout.numSymbols) + ":" +
                          number(payout.payoutAmount));
    }
    std::vector<std::string> prizes;
    prizes.reserve(_ballPrizes.size());
    for (const auto& [colour, prize] : _ballPrizes) {
        prizes.push_back(colour + ":" + number(prize));
    }
    std::vector<std::string> games;
    games.reserve(_bonusGameGames.size());
    for (const auto& [name, game] : _bonusGameGames) {
        games.push_back(name + ":" + number(game.numberOfOptions) + "," + number(game.losingMultiplier) + "," +
                        number(game.winningMultiplier));
    }
    std::vector<std::string> rounds;
    rounds.reserve(_bonusGameGamesInRounds.size());
    for (const auto& round : _bonusGameGamesInRounds) {
        rounds.push_back(engine::join(round, ","));
    }

    add("wheelTypeMultiplers", engine::join(wheels, " "));
    add("allowedUnitStakes", numbersText(_allowedUnitStakes));
    add("scatterBonusMultiplier", number(scatterBonusMultiplier()));
    add("unlockWheelBonusMultiplier", number(unlockWheelBonusMultiplier()));
    add("bonusBankMultiplierPhase1", number(bonusBankMultiplierPhase1()));
    add("bonusBankMultiplierPhase2", number(bonusBankMultiplierPhase2()));
    add("payouts", engine::join(payouts, " "));
    add("minReelSpinTimeInPhase1", number(minReelSpinTimeInPhase1()));
    add("minReelSpinTimeInPhase2", number(minReelSpinTimeInPhase2()));
    add("reelSymbols", stripsText(_reelSymbols));
    add("reelSymbolsIn2ndPhase", stripsText(_reelSymbolsIn2ndPhase));
    add("useDifferentReelSymbolsIn2ndPhase", useDifferentReelSymbolsIn2ndPhase() ? "true" : "false");
    add("wheelSymbol", number(wheelSymbol()));
    add("jokerSymbol", number(jokerSymbol()));
    add("ballPrizes", engine::join(prizes, " "));
    add("millisBonusGameIntro", number(millisBonusGameIntro()));
    add("millisBonusRoundCooldown", number(millisBonusRoundCooldown()));
    add("maxSelectLuckyPositionsLengthInMillis", number(maxSelectLuckyPositionsLengthInMillis()));
    add("millisWheelOfFortuneSettlement", number(millisWheelOfFortuneSettlement()));
    add("bonusGameGames", engine::join(games, " "));
    add("bonusGameGamesInRounds", engine::join(rounds, " / "));
    add("family", family().value_or(""));
    return text;
}

double ReelhavenTableProperties::real(std::string_view key) const
{
    return engine::textToNumber(_properties[key].text());
}

}
