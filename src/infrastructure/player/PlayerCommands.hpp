#pragma once

#include "engine/core/Promise.hpp"
#include "engine/core/Text.hpp"

namespace reelhaven {

class ManagedPromiseFactory;
class OrvaneGameServer;

/// Writes and posts the community and chat command lines for PlayerService.
class PlayerCommands {
public:
    PlayerCommands(engine::Lifetime& owner, OrvaneGameServer& server, ManagedPromiseFactory& promises);

    /// The outcomes of these two only go to the debug log. The server answers the first by pushing the player's
    /// relationships, requests included, and where each of those players is.
    engine::Promise<std::string> publishPresence(const std::string& gameType);
    void requestRelationship(const std::string& playerId, std::string_view change);

    engine::Promise<> publishChannels();
    engine::Promise<> sendChatMessage(const std::string& channelId, const std::string& text);

private:
    engine::Promise<std::string> postCommunityLine(const std::string& line);

    engine::Lifetime& _owner;
    OrvaneGameServer& _server;
    ManagedPromiseFactory& _promises;
};

}
