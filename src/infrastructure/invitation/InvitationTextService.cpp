#include "infrastructure/invitation/InvitationTextService.hpp"

#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/invitation/InvitationFailure.hpp"
#include "infrastructure/monitoring/ManagedPromiseFactory.hpp"

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("InvitationTextService");

}

engine::Promise<InvitationText> InvitationTextService::fetchInvitationText()
{
    const auto result = _promises.create<InvitationText>("invitationTextService#fetch");
    const auto onReply = [result](const engine::Json& reply) {
        result.resolve(InvitationText{reply["title"].textOr(""), reply["message"].textOr("")});
    };
    _webApi.execute(
        lifetime(), HttpRequest::GET, OrvaneHttpEndpoints::INVITATIONS_TEXT, {{"gameType", _configuration.gameType()}},
        onReply,
        failInvitation(result, LOG, OrvaneErrorCodes::INVITE_FAILED_TO_FETCH_TEXT, "Failed to fetch invite text."));
    return result.promise();
}

}
