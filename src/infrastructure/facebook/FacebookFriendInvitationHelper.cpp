/*
 * Builds the list of friends to invite in two steps: all of them start as not registered, then one
 * lookup by id fills in their real statuses.
 */
#include "infrastructure/facebook/FacebookFriendInvitationHelper.hpp"

#include "engine/core/Error.hpp"
#include "infrastructure/social/ExternalPlayerRegistrationStatusService.hpp"

#include <algorithm>

namespace reelhaven {

void AndroidFacebookFriendInvitationHelper::setFriends(const std::vector<FacebookFriend>& friends)
{
    // Drops a lookup still running for the previous list. Its late answer would be matched against
    // the new friends, and applyStatuses would throw for those it does not name.
    _lookup.cancelAll();
    _needsRenewal = false;
    _friends.clear();

    std::vector<std::string> ids;
    for (const FacebookFriend& user : friends) {
        // Of 70 friends given, the first 50 are kept and looked up, and the rest are left out.
        if (ids.size() < MAXIMUM_NUMBER_OF_FACEBOOK_FRIENDS_IN_LIST) {
            _friends.emplace_back(user.id, user.name, user.pictureURL, RegistrationStatusEnum::NOT_REGISTERED);
            ids.push_back(user.id);
        }
    }
    _registrations.lookupStatusesByIds(FacebookService::FACEBOOK_PROVIDER_NAME, ids)
        .then(_lookup,
              [this](const std::vector<ExternalPlayerRegistrationStatus>& statuses) { applyStatuses(statuses); });
}

void AndroidFacebookFriendInvitationHelper::applyStatuses(const std::vector<ExternalPlayerRegistrationStatus>& statuses)
{
    for (FacebookFriendForInvite& user : _friends) {
        const auto status = std::ranges::find(statuses, user.externalId, &ExternalPlayerRegistrationStatus::externalId);
        if (status == statuses.end()) {
            // Friends earlier in the list keep the status just written, and the later ones stay
            // not registered.
            throw engine::Error("Unknown status for Facebook User with id " + user.externalId);
        }
        user.registrationStatus = status->registrationStatus;
    }
}

}
