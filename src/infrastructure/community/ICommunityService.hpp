#pragma once

#include "infrastructure/community/CommunityModel.hpp"

#include <map>

namespace reelhaven {

/// What the pushes have told of the players who are related to this one.
class ICommunityService {
public:
    virtual ~ICommunityService() = default;

    virtual const std::map<std::string, FriendPtr>& friends() const = 0;
    virtual engine::Observable<std::uint32_t>& onlineFriendsCount() = 0;

    /// For a player of whom nothing is known, the record of a stranger.
    virtual RelatedPlayerStatus getRelatedPlayerStatus(const std::string& playerId) const = 0;
    virtual const std::map<std::string, RelatedPlayerStatus>& relatedPlayerStatuses() const = 0;

    /// By the time of the last chat, then by name.
    virtual std::vector<FriendPtr> sortedFriendList() const = 0;
    virtual bool hasTableChat() const = 0;

    engine::Signal<> tableChatChannelIdChanged;
};

}
