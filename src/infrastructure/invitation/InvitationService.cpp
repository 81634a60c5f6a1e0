#include "infrastructure/invitation/InvitationService.hpp"

#include "infrastructure/configuration/ConfigurationService.hpp"
#include "infrastructure/facebook/FacebookAPI.hpp"
#include "infrastructure/http/OrvaneHttpEndpoints.hpp"
#include "infrastructure/http/OrvaneWebApi.hpp"
#include "infrastructure/invitation/InvitationFailure.hpp"
#include "infrastructure/invitation/InvitationTextService.hpp"
#include "infrastructure/invitation/InvitationTrackingService.hpp"
#include "infrastructure/monitoring/PromiseTemplate.hpp"

namespace reelhaven {

namespace {

constexpr OrvaneLogger LOG("InvitationService");

}

engine::Promise<EmailInvitationsResult> InvitationService::emailInvitations(const std::vector<std::string>& addresses)
{
    engine::Form fields;
    for (const std::string& address : addresses) {
        fields.add("emails[]", address);
    }
    // The server is told this source on every platform.
    fields.add("requireAllValidToSend", "true").add("source", "ANDROID").add("gameType", _configuration.gameType());

    const auto result = _promises.create<EmailInvitationsResult>("invitationService#emailInvites");
    _webApi.execute(
        lifetime(), HttpRequest::POST, OrvaneHttpEndpoints::EMAIL_INVITATIONS_ENDPOINT, std::move(fields),
        [result](const engine::Json& reply) { result.resolve(EmailInvitationsResult(reply)); },
        failInvitation(result, LOG, OrvaneErrorCodes::INVITE_FAILED_TO_TRACK_INVITATIONS,
                       "Failed to send invitations."));
    return result.promise();
}

engine::Promise<> InvitationService::inviteFacebookFriends(const std::vector<std::string>& userIds)
{
    PromiseTemplate<> call(_promises);
    call.withLabel("invitationService#inviteFacebookFriends")
        .withOrvaneError(OrvaneErrorCodes::FACEBOOK_SEND_INVITES_FAILED, "Unable to get invite Facebook friend.")
        .withLogger(LOG);
    const auto reject = call.reject();
    const auto onInvited = [this, userIds, reject, resolve = call.resolveWithNoArgs()] {
        const auto tracked = _tracking.trackInvitations(InvitationTrackingService::FACEBOOK_SOURCE, userIds);
        resolve();

        // The promise has its outcome, so all that is left of a rejection is the log entry.
        tracked.fail(lifetime(), reject);
    };
    const auto invite = [this, userIds, onInvited, reject](const InvitationText& text) {
        _facebook.inviteFacebookFriendsViaUserToUserRequest(userIds, text.title, text.message)
            .then(lifetime(), onInvited, reject);
    };
    _texts.fetchInvitationText().then(lifetime(), invite, reject);
    return call.promise();
}

}
