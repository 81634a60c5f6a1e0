#pragma once

#include "engine/core/Json.hpp"
#include "games/slots/data/ITableProperties.hpp"

#include <array>
#include <map>

namespace reelhaven {

/// The largest multiple of the bank that a segment of a wheel may hold. The spin that stops on a segment pays its
/// multiplier, so the wheel's types and the spin's winners share this bound.
inline constexpr double MOST_WHEEL_MULTIPLIER = 1'000'000;

/// One kind of round in the bonus quest of Cavern Quest.
struct CQBonusGameProperties {
    std::string name;
    std::int32_t numberOfOptions = 0;
    double losingMultiplier = 0;
    double winningMultiplier = 0;
};

/// A field of a table's properties that held a number no table would be set to, with the first such number.
struct DamagedTableProperty {
    std::string field;
    double value = 0;
};

/// A table's configuration, read once from the properties of a status document. No key is required.
class ReelhavenTableProperties final : public ITableProperties {
public:
    /// A field that holds a number that no table would be set to keeps its value in the last good properties of the
    /// table, or, without them, reads as if its key were missing; the other fields are taken as they come. Throws
    /// engine::OutOfRange, naming the first such field, only for a set in which no field that it holds can be taken.
    explicit ReelhavenTableProperties(engine::Json properties, const ReelhavenTableProperties* lastGood = nullptr);

    /// The fields that kept an older value, or took their default, in the order in which they are read.
    const std::vector<DamagedTableProperty>& damage() const { return _damage; }
    /// A damaged field had no good value to keep, and reads as if its key were missing.
    bool readsDamageAsMissing() const { return _readsDamageAsMissing; }

    const std::vector<BonusWheelType>& wheelTypeMultiplers() const override { return _wheelTypes; }
    const std::vector<std::uint32_t>& allowedUnitStakes() const override { return _allowedUnitStakes; }
    double scatterBonusMultiplier() const override { return number(SCATTERED_BONUS_MULTIPLIER); }
    double unlockWheelBonusMultiplier() const override { return number(UNLOCK_WHEEL_BONUS_MULTIPLIER); }
    double bonusBankMultiplierPhase1() const override { return number(BONUS_MULTIPLIER); }
    double bonusBankMultiplierPhase2() const override { return number(BONUS_MULTIPLIER_SECOND_PHASE); }
    const std::vector<Payout>& payouts() const override { return _payouts; }
    double minReelSpinTimeInPhase1() const override { return number(MILLIS_REEL_SPINNED); }
    double minReelSpinTimeInPhase2() const override { return number(MILLIS_REEL_SPINNED_BONUS); }
    const ReelSymbols& reelSymbols() const override { return _reelSymbols; }
    const ReelSymbols& reelSymbolsIn2ndPhase() const override { return _reelSymbolsIn2ndPhase; }
    bool useDifferentReelSymbolsIn2ndPhase() const override;
    std::uint32_t wheelSymbol() const override;
    std::uint32_t jokerSymbol() const override;
    std::string toString() const override;

    /// By ball colour.
    const std::map<std::string, double>& ballPrizes() const { return _ballPrizes; }
    double millisBonusGameIntro() const { return number(MILLIS_BONUS_GAME_INTRO); }
    double millisBonusRoundCooldown() const { return number(MILLIS_BONUS_ROUND_COOLDOWN); }
    double maxSelectLuckyPositionsLengthInMillis() const { return number(MAX_SELECT_LUCKY_POSITIONS_LENGTH_IN_MILLIS); }
    double millisWheelOfFortuneSettlement() const { return number(MILLIS_WHEEL_OF_FORTUNE_SETTLEMENT); }
    const std::map<std::string, CQBonusGameProperties>& bonusGameGames() const { return _bonusGameGames; }

    /// The round types that may be played in each round.
    const std::vector<std::vector<std::string>>& bonusGameGamesInRounds() const { return _bonusGameGamesInRounds; }
    engine::OptionalText family() const { return _properties["FAMILY"].optionalText(); }

private:
    /// The keys that hold one number, in the order of `NUMBER_KEYS`.
    enum NumberKey : std::uint8_t {
        MILLIS_REEL_SPINNED,
        MILLIS_REEL_SPINNED_BONUS,
        MILLIS_BONUS_GAME_INTRO,
        MILLIS_BONUS_ROUND_COOLDOWN,
        MAX_SELECT_LUCKY_POSITIONS_LENGTH_IN_MILLIS,
        MILLIS_WHEEL_OF_FORTUNE_SETTLEMENT,
        SCATTERED_BONUS_MULTIPLIER,
        UNLOCK_WHEEL_BONUS_MULTIPLIER,
        BONUS_MULTIPLIER,
        BONUS_MULTIPLIER_SECOND_PHASE,
        WHEEL_SYMBOL,
        JOKER_SYMBOL,
        NUMBER_KEY_COUNT,
    };

    double number(NumberKey key) const { return _numbers[key]; }

    /// Reads one field into its place, or, if it is damaged, keeps the last good value there.
    template <typename Value, typename Read>
    void take(std::string_view key, Value& field, const Value* lastGood, const Read& read);

    engine::Json _properties;
    std::array<double, NUMBER_KEY_COUNT> _numbers{};
    std::vector<BonusWheelType> _wheelTypes;
    std::vector<std::uint32_t> _allowedUnitStakes;
    std::vector<Payout> _payouts;
    ReelSymbols _reelSymbols;
    ReelSymbols _reelSymbolsIn2ndPhase;
    std::map<std::string, double> _ballPrizes;
    std::map<std::string, CQBonusGameProperties> _bonusGameGames;
    std::vector<std::vector<std::string>> _bonusGameGamesInRounds;

    std::vector<DamagedTableProperty> _damage;
    bool _readsDamageAsMissing = false;
    /// Some field that the set holds has been taken.
    bool _anyTaken = false;
};

using TablePropertiesPtr = std::shared_ptr<const ReelhavenTableProperties>;

}
