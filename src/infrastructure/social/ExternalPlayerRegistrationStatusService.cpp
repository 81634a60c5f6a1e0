/*
 * Sends a provider's user ids to the web API in one GET request and turns the reply, a list of
 * registered ids, into one status for each id asked about.
 */
#include "infrastructure/social/ExternalPlayerRegistrationStatusService.hpp"

#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/monitoring/PromiseTemplate.hpp"

#include <algorithm>

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("ExternalPlayerRegistrationStatusService");

}

engine::Promise<ExternalPlayerRegistrationStatusService::Statuses>
ExternalPlayerRegistrationStatusService::lookupStatusesByIds(const std::string& providerName,
                                                             const std::vector<std::string>& ids)
{
    using namespace OrvaneHttpEndpoints;
    using enum RegistrationStatusEnum;

    // The lambda holds its own copy of the ids, because the caller's vector may be gone by the
    // time the reply is read.
    const auto readStatuses = [ids](const engine::Json& registered) {
        Statuses statuses;
        for (const std::string& id : ids) {
            // Ids a, b, a with a reply of [b] give NOT_REGISTERED, REGISTERED, NOT_REGISTERED.
            // Duplicates stay, and ids that were not asked for are dropped.
            statuses.push_back(
                {id, std::ranges::count(registered.items(), engine::Json(id)) > 0 ? REGISTERED : NOT_REGISTERED});
        }
        return statuses;
    };
    PromiseTemplate<Statuses> call(_promises);
    call.withLabel("externalPlayerRegistrationStatusService#lookupStatusesByIds")
        .withOrvaneError(OrvaneErrorCodes::EXTERNAL_PLAYER_REGISTRATION_STATUS_CHECK_FAILURE,
                         "Unable to retrieve external player registration statuses.")
        .withLogger(LOG);
    _webApi.execute(lifetime(), HttpRequest::GET, fill(EXTERNAL_PLAYER_REGISTRATION_STATUS_ENDPOINT, {providerName}),
                    {{"externalIds", engine::join(ids, ",")}}, call.resolveWithTransformedArg(readStatuses),
                    call.reject());
    return call.promise();
}

}
