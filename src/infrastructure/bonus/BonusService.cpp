#include "infrastructure/bonus/BonusService.hpp"

#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/monitoring/PromiseTemplate.hpp"
#include "infrastructure/util/RangeTable.hpp"

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("BonusService");

/// The bonus comes back within hours, so a countdown of days is damage; a bonus brings chips, and never a fortune.
constexpr engine::Range RANGES[]{
    {.field = "milliesToNextBonus", .lowest = 0, .highest = 2 * 24 * 3600 * 1000.0},
    {.field = "chipsAvailable", .lowest = 0, .highest = 1e12},
};

BonusStatus readStatus(const engine::Json& reply)
{
    return {checkedMember(RANGES, reply, "milliesToNextBonus"), checkedMember(RANGES, reply, "chipsAvailable")};
}

}

engine::Promise<BonusStatus> BonusService::loadBonusStatus()
{
    return requestStatus(OrvaneHttpEndpoints::GET_BONUS_STATUS, OrvaneErrorCodes::BONUS_SERVICE_LOAD_BONUS_FAILED);
}

engine::Promise<BonusStatus> BonusService::collectBonus()
{
    return requestStatus(OrvaneHttpEndpoints::COLLECT_BONUS, OrvaneErrorCodes::BONUS_SERVICE_COLLECT_BONUS_FAILED);
}

engine::Promise<BonusStatus> BonusService::requestStatus(std::string_view path, int failureCode)
{
    PromiseTemplate<BonusStatus> call(_promises);
    call.withOrvaneError(failureCode, "unable to load bonus status").withLogger(LOG);
    _webApi.execute(lifetime(), HttpRequest::GET, path, {}, call.resolveWithTransformedArg(readStatus), call.reject());
    return call.promise();
}

}
