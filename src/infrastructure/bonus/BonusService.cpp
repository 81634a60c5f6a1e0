#include "infrastructure/bonus/BonusService.hpp"

#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/monitoring/PromiseTemplate.hpp"
#include "infrastructure/util/RangeTable.hpp"

#include <cmath>
#include <limits>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("BonusService");

/// A countdown that has run out is a bonus already due, however long ago it fell due, and the gift row shows it as due
/// now. The bonus comes back within a day, so a countdown of days is damage; a bonus brings chips, and never a fortune.
constexpr engine::Range RANGES[]{
    {.field = "milliesToNextBonus", .lowest = -std::numeric_limits<double>::max(), .highest = 2 * 24 * 3600 * 1000.0},
    {.field = "chipsAvailable", .lowest = 0, .highest = 1e12},
};

}

BonusStatus BonusService::readStatus(const engine::Json& reply, std::optional<double> lastChips)
{
    // A countdown left out, or one that holds no number, is a bonus due now, as the gift row reads it.
    const engine::Json& given = reply["milliesToNextBonus"];
    std::optional<double> countdown;
    try {
        countdown = rangeOf(RANGES, "milliesToNextBonus")
                        .checkedIfNumber(given.isNone() ? engine::NOT_A_NUMBER : given.number());
    } catch (const engine::OutOfRange& damage) {
        LOG.warn("The bonus's countdown makes no sense, so it is not known: " + damage.field() + " " +
                 engine::numberToText(damage.value()));
    }
    // The chips of the bonus are the same until it is collected, and those just collected are the ones it had. Only a
    // collect shows them, so chips without sense cost the amount shown and never the countdown.
    const engine::Json& chips = reply["chipsAvailable"];
    const double read = chips.isNone() ? engine::NOT_A_NUMBER : chips.number();
    if (rangeOf(RANGES, "chipsAvailable").holds(read)) {
        return {countdown, read};
    }
    LOG.warn("The bonus's chips make no sense, so the last good ones serve, if any: " + engine::numberToText(read));
    return {countdown, lastChips};
}

engine::Promise<BonusStatus> BonusService::loadBonusStatus()
{
    return requestStatus(OrvaneHttpEndpoints::GET_BONUS_STATUS, OrvaneErrorCodes::BONUS_SERVICE_LOAD_BONUS_FAILED,
                         Countdown::Required);
}

engine::Promise<BonusStatus> BonusService::collectBonus()
{
    return requestStatus(OrvaneHttpEndpoints::COLLECT_BONUS, OrvaneErrorCodes::BONUS_SERVICE_COLLECT_BONUS_FAILED,
                         Countdown::Optional);
}

engine::Promise<BonusStatus> BonusService::requestStatus(std::string_view path, int failureCode, Countdown countdown)
{
    PromiseTemplate<BonusStatus> call(_promises);
    call.withOrvaneError(failureCode, "unable to load bonus status").withLogger(LOG);
    const auto read = [this, countdown](const engine::Json& reply) {
        const BonusStatus status = readStatus(reply, _lastChips);
        _lastChips = status.chipsAvailable;
        if (!status.milliesToNextBonus && countdown == Countdown::Required) {
            throw engine::OutOfRange("milliesToNextBonus", reply["milliesToNextBonus"].number());
        }
        return status;
    };
    _webApi.execute(lifetime(), HttpRequest::GET, path, {}, call.resolveWithTransformedArg(read), call.reject());
    return call.promise();
}

}
