#include "infrastructure/bonus/BonusService.hpp"

#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/monitoring/PromiseTemplate.hpp"

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("BonusService");

BonusStatus readStatus(const engine::Json& reply)
{
    return {reply["milliesToNextBonus"].number(), reply["chipsAvailable"].number()};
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
