#include "infrastructure/invitation/InvitationTrackingService.hpp"

#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvanePlainTextWebApi.hpp"
#include "infrastructure/invitation/InvitationFailure.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"

namespace reelhaven {

using engine::Json;

namespace {

constexpr OrvaneLogger LOG("InvitationTrackingService");

}

engine::Promise<Json> InvitationTrackingService::trackInvitations(const std::string& source,
                                                                  const std::vector<std::string>& sourceIds)
{
    const auto result = _promises.create<Json>("invitationTrackingService#trackInvitations");
    _webApi.execute(
        lifetime(), HttpRequest::POST,
        OrvaneHttpEndpoints::fill(OrvaneHttpEndpoints::TRACK_INVITATIONS_ENDPOINT, {source}),
        {{"sourceIds", engine::join(sourceIds, ",")},
         {"platform", _configuration.platform()},
         {"gameType", _configuration.gameType()}},
        [result](const Json&) { result.resolve(Json::object()); },
        failInvitation(result, LOG, OrvaneErrorCodes::INVITE_FAILED_TO_TRACK_INVITATIONS,
                       "Failed to track invitations."));
    return result.promise();
}

}
