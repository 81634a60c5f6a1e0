#include "gamemodule/data/ReelhavenTableProperties.hpp"

#include "engine/core/Numbers.hpp"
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
    for (const auto& [key, value] : _properties.members()) {
        text += "\n" + key + "=" + value.text();
    }
    return text;
}

double ReelhavenTableProperties::real(std::string_view key) const
{
    return engine::textToNumber(_properties[key].text());
}

}
