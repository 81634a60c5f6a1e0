#pragma once

#include "engine/container/Service.hpp"
#include "infrastructure/game/IServerSender.hpp"

namespace reelhaven {

class GameCommandService;

/// The commands that every game sends alike. A game's own sender adds joining and betting.
class ServerSender : public engine::Service, public IServerSender {
public:
    engine::Promise<> sendInitialStatusRequest() override;

    /// Sends nothing, so its promise never settles.
    engine::Promise<> leaveSeat(int seatPosition) override;
    void addFriend(const std::string& playerId) override;
    engine::Promise<> leave() override;
    void fetchStatus() override;

protected:
    explicit ServerSender(GameCommandService& commands);

    engine::Promise<> sendGameCommand(const GameCommandMessage& message);

    /// Runs after every command.
    virtual void updateLastSentMessage() {}

private:
    GameCommandService& _commands;
};

}
