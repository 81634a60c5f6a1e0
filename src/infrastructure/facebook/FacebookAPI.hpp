#pragma once

#include "engine/core/Json.hpp"
#include "engine/core/Promise.hpp"

namespace reelhaven {

/// Everything that the client asks of the social network. Until `init` has succeeded the promises fail at once and the
/// rest does nothing.
class FacebookAPI {
public:
    virtual ~FacebookAPI() = default;

    virtual void init(const std::string& appId) = 0;
    virtual void openInviteFriendsPopup() = 0;

    /// These two resolve with the request dialog's answer.
    virtual engine::Promise<engine::Json> sendUserToUserRequests(const std::vector<std::string>& userIds,
                                                                 const std::string& title,
                                                                 const std::string& message) = 0;
    virtual engine::Promise<engine::Json>
    inviteFacebookFriendsViaUserToUserRequest(const std::vector<std::string>& userIds, const std::string& title,
                                              const std::string& message) = 0;

    /// Resolves with the access token, which must stay out of the logs.
    virtual engine::Promise<std::string> authenticate() = 0;
    virtual void showAppFacebookPage() = 0;
    virtual engine::Promise<> logout() = 0;
    virtual engine::Promise<engine::Json> fetchFallbackData() = 0;
};

}
