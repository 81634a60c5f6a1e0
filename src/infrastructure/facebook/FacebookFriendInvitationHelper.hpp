/*
 * Pairs a small interface for reporting that the friends changed with the service that keeps the
 * list. A report only marks the list as stale; whoever sees the mark is expected to supply new
 * friends through setFriends, which clears it.
 */
#pragma once

#include "infrastructure/facebook/FacebookService.hpp"

namespace reelhaven {

class ExternalPlayerRegistrationStatusService;

struct FacebookFriendForInvite : ExternalPlayer {
    FacebookFriendForInvite(std::string id, std::string name, std::string picture, RegistrationStatusEnum status)
        : ExternalPlayer{FacebookService::FACEBOOK_PROVIDER_NAME, std::move(id), std::move(name), status}
        , pictureUrl(std::move(picture))
    {
    }

    std::string pictureUrl;
};

// Lets a caller report a change without depending on how, or whether, a list is kept.
class FacebookFriendInvitationHelper {
public:
    virtual ~FacebookFriendInvitationHelper() = default;

    virtual void listChanged() = 0;
};

/// Keeps the social network's friends whom the player could invite, with whether they already play.
class AndroidFacebookFriendInvitationHelper final : public engine::Service, public FacebookFriendInvitationHelper {
public:
    static constexpr std::size_t MAXIMUM_NUMBER_OF_FACEBOOK_FRIENDS_IN_LIST = 50;

    explicit AndroidFacebookFriendInvitationHelper(ExternalPlayerRegistrationStatusService& registrations)
        : _registrations(registrations)
    {
    }

    void listChanged() override { _needsRenewal = true; }
    bool needsRenewal() const { return _needsRenewal; }

    /// They count as not registered until the server has answered.
    void setFriends(const std::vector<FacebookFriend>& friends);
    // setFriends clears and refills this vector, so references to its elements must not be held
    // across that call.
    const std::vector<FacebookFriendForInvite>& friends() const { return _friends; }

private:
    void applyStatuses(const std::vector<ExternalPlayerRegistrationStatus>& statuses);

    ExternalPlayerRegistrationStatusService& _registrations;
    std::vector<FacebookFriendForInvite> _friends;
    // True from the start, because no list has been set yet.
    bool _needsRenewal = true;
    // Kept apart from the service's own lifetime, so that setFriends can cancel a pending lookup
    // without ending the service's other work.
    engine::ChildLifetime _lookup{lifetime()};
};

}
