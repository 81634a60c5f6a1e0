#pragma once

#include "engine/core/Promise.hpp"
#include "infrastructure/game/GameCommand.hpp"
#include "infrastructure/game/JoinMode.hpp"

namespace reelhaven {

/// The commands of a game, as the rest of the client asks for them. The game module registers its own sender.
class IServerSender {
public:
    virtual ~IServerSender() = default;

    virtual engine::Promise<> sendInitialStatusRequest() = 0;
    virtual engine::Promise<> sendJoin(JoinMode joinMode, int seatPosition = 0) = 0;
    virtual engine::Promise<> leaveSeat(int seatPosition = 0) = 0;
    virtual engine::Promise<> placeBet(const CommandWords& arguments) = 0;
    virtual void addFriend(const std::string& playerId) = 0;
    virtual engine::Promise<> leave() = 0;

    /// Asks the server to push the table's status again.
    virtual void fetchStatus() = 0;
};

}
