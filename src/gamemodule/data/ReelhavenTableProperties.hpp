#pragma once

#include "engine/core/Json.hpp"
#include "games/slots/data/ITableProperties.hpp"

#include <map>

namespace reelhaven {

/// One kind of round in the bonus quest of Cavern Quest.
struct CQBonusGameProperties {
    std::string name;
    std::int32_t numberOfOptions = 0;
    double losingMultiplier = 0;
    double winningMultiplier = 0;
};

/// A table's configuration, read once from the properties of a status document. No key is required.
class ReelhavenTableProperties final : public ITableProperties {
public:
    /// Throws engine::OutOfRange, naming the field, for a number that no table would be set to.
    explicit ReelhavenTableProperties(engine::Json properties);

    const std::vector<BonusWheelType>& wheelTypeMultiplers() const override { return _wheelTypes; }
    const std::vector<std::uint32_t>& allowedUnitStakes() const override { return _allowedUnitStakes; }
    double scatterBonusMultiplier() const override { return real("SCATTERED_BONUS_MULTIPLIER"); }
    double unlockWheelBonusMultiplier() const override { return real("UNLOCK_WHEEL_BONUS_MULTIPLIER"); }
    double bonusBankMultiplierPhase1() const override { return real("BONUS_MULTIPLIER"); }
    double bonusBankMultiplierPhase2() const override { return real("BONUS_MULTIPLIER_SECOND_PHASE"); }
    const std::vector<Payout>& payouts() const override { return _payouts; }
    double minReelSpinTimeInPhase1() const override { return real("MILLIS_REEL_SPINNED"); }
    double minReelSpinTimeInPhase2() const override { return real("MILLIS_REEL_SPINNED_BONUS"); }
    const ReelSymbols& reelSymbols() const override { return _reelSymbols; }
    const ReelSymbols& reelSymbolsIn2ndPhase() const override { return _reelSymbolsIn2ndPhase; }
    bool useDifferentReelSymbolsIn2ndPhase() const override;
    std::uint32_t wheelSymbol() const override;
    std::uint32_t jokerSymbol() const override;
    std::string toString() const override;

    /// By ball colour.
    const std::map<std::string, double>& ballPrizes() const { return _ballPrizes; }
    double millisBonusGameIntro() const { return real("MILLIS_BONUS_GAME_INTRO"); }
    double millisBonusRoundCooldown() const { return real("MILLIS_BONUS_ROUND_COOLDOWN"); }
    double maxSelectLuckyPositionsLengthInMillis() const { return real("MAX_SELECT_LUCKY_POSITIONS_LENGTH_IN_MILLIS"); }
    double millisWheelOfFortuneSettlement() const { return real("MILLIS_WHEEL_OF_FORTUNE_SETTLEMENT"); }
    const std::map<std::string, CQBonusGameProperties>& bonusGameGames() const { return _bonusGameGames; }

    /// The round types that may be played in each round.
    const std::vector<std::vector<std::string>>& bonusGameGamesInRounds() const { return _bonusGameGamesInRounds; }
    engine::OptionalText family() const { return _properties["FAMILY"].optionalText(); }

private:
    double real(std::string_view key) const;

    engine::Json _properties;
    std::vector<BonusWheelType> _wheelTypes;
    std::vector<std::uint32_t> _allowedUnitStakes;
    std::vector<Payout> _payouts;
    ReelSymbols _reelSymbols;
    ReelSymbols _reelSymbolsIn2ndPhase;
    std::map<std::string, double> _ballPrizes;
    std::map<std::string, CQBonusGameProperties> _bonusGameGames;
    std::vector<std::vector<std::string>> _bonusGameGamesInRounds;
};

using TablePropertiesPtr = std::shared_ptr<const ReelhavenTableProperties>;

}
