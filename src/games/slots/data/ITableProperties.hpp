#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace reelhaven {

/// One row of the pay table.
struct Payout {
    std::uint32_t numSymbols = 0;
    std::uint32_t symbolCode = 0;
    double payoutAmount = 0;
};

/// One kind of bonus wheel, with the multipliers of its segments.
struct BonusWheelType {
    static constexpr const char* TWIN_TOP = "TwinTop";
    static constexpr const char* FOUR_WAY = "FourWay";
    static constexpr const char* TRIPLETTO = "Tripletto";
    static constexpr const char* QUATTRO = "Quattro";
    static constexpr const char* ULTIMO = "Ultimo";

    std::string type;
    std::vector<std::uint32_t> multipliers;
};

/// The symbol codes of each reel from the left, in strip order.
using ReelSymbols = std::vector<std::vector<std::int32_t>>;

/// The server's configuration of a table, as far as all machines share it. Times are milliseconds; a number that the
/// server has left out is NaN.
class ITableProperties {
public:
    virtual ~ITableProperties() = default;

    virtual const std::vector<BonusWheelType>& wheelTypeMultiplers() const = 0;
    virtual const std::vector<std::uint32_t>& allowedUnitStakes() const = 0;
    virtual double scatterBonusMultiplier() const = 0;
    virtual double unlockWheelBonusMultiplier() const = 0;
    virtual double bonusBankMultiplierPhase1() const = 0;
    virtual double bonusBankMultiplierPhase2() const = 0;
    virtual const std::vector<Payout>& payouts() const = 0;
    virtual double minReelSpinTimeInPhase1() const = 0;
    virtual double minReelSpinTimeInPhase2() const = 0;
    virtual const ReelSymbols& reelSymbols() const = 0;
    virtual const ReelSymbols& reelSymbolsIn2ndPhase() const = 0;
    virtual bool useDifferentReelSymbolsIn2ndPhase() const = 0;
    virtual std::uint32_t wheelSymbol() const = 0;
    virtual std::uint32_t jokerSymbol() const = 0;
    virtual std::string toString() const = 0;
};

}
